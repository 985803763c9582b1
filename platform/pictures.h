// Picture store: decoded pictures behind integer handles (0 is no picture), as the model's
// picture tables hold them. GIF, BMP and PNG go through the toolkit's readers; JPEG
// through libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Loads a picture from a file or resource path (":/pictures/..."); 0 when it cannot be read.
int LoadPicture(const QString& path);
// Decodes picture bytes (JPEG detected by its signature); 0 when they cannot be decoded.
int LoadPictureFromBytes(const QByteArray& bytes);
int AddPicture(const QImage& image);
void FreePicture(int handle);
// nullptr for 0 or a freed handle.
const QImage* PictureImage(int handle);
int PictureWidth(int handle);
int PictureHeight(int handle);

// JPEG bytes to an RGB32 image through libjpeg; a null image when the data are broken.
QImage DecodeJpeg(const QByteArray& bytes);
// Reads a whole resource or file into bytes (empty when missing).
QByteArray ReadResourceBytes(const QString& path);
