// The program speaks Chinese whatever language the system is set to: the toolkit's own
// texts, and the dates, sizes, file types and numbers that it formats in its dialogs. The
// program's own number texts (experiment files, readings) never follow a locale.
#pragma once

// Call before the application object is made: the toolkit reads the system's locale from
// the environment while it makes that object, and is made to read Chinese (China).
void PrepareChineseSystemLocale();
// Call right after the application object is made: gives the environment back as the user
// set it (for programs started from here), makes Chinese (China) the default locale, keeps
// the C library's numbers in their plain form and loads the toolkit's Chinese texts.
// False when the toolkit's Chinese translation is not installed.
bool UseChineseLocale();
// Loads the toolkit's own Chinese texts (file dialog buttons and labels, standard buttons)
// into the application; false when the translation is not installed.
bool LoadToolkitTranslation();
