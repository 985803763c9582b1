/*
 * Keeps decoded pictures in one process-wide map from integer handles to images. Loading reads the
 * bytes from a file or resource, decodes JPEG through libjpeg when the bytes start with its marker
 * and anything else through QImage, then stores the image under a fresh handle. Handles start at 1
 * and only grow, so 0 never names a picture and a freed handle is not reused. PictureImage answers
 * nullptr for 0 or an unknown handle, and the size calls then give 0.
 */
#include "platform/pictures.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <vector>

#include <jpeglib.h>

namespace {
std::map<int, QImage>& Store() {
    static std::map<int, QImage> store;
    return store;
}
int gNextHandle = 1;

// mgr comes first so that OnJpegError can cast info->err back to the whole struct and reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Jumping back to DecodeJpeg replaces libjpeg's default exit on error, so broken data yields a
// null image.
void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(err->jump, 1);
}
// Warnings are dropped, not printed.
void OnJpegMessage(j_common_ptr) {}
}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    if (bytes.size() < 4) return QImage();
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.output_message = OnJpegMessage;
    QImage image;
    // Nonzero when OnJpegError jumped back.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    // Dimensions are checked before the image is allocated: a 20000-pixel-wide picture is refused.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    image = QImage(w, h, QImage::Format_RGB32);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rows[1] = {row.data()};
        // Taken before the read, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each three-byte RGB sample is widened into one 32-bit pixel.
        for (int x = 0; x < w; ++x) line[x] = qRgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QByteArray ReadResourceBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

int AddPicture(const QImage& image) {
    if (image.isNull()) return 0;
    int h = gNextHandle++;
    Store()[h] = image;
    return h;
}

// 0xFF 0xD8 is the JPEG start-of-image marker.
int LoadPictureFromBytes(const QByteArray& bytes) {
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8)
        return AddPicture(DecodeJpeg(bytes));
    QImage img;
    if (!img.loadFromData(bytes)) return 0;
    return AddPicture(img);
}

int LoadPicture(const QString& path) { return LoadPictureFromBytes(ReadResourceBytes(path)); }

void FreePicture(int handle) { Store().erase(handle); }

const QImage* PictureImage(int handle) {
    if (handle == 0) return nullptr;
    auto it = Store().find(handle);
    return it == Store().end() ? nullptr : &it->second;
}

int PictureWidth(int handle) {
    const QImage* i = PictureImage(handle);
    return i ? i->width() : 0;
}

int PictureHeight(int handle) {
    const QImage* i = PictureImage(handle);
    return i ? i->height() : 0;
}
