#ifndef OSTREL_TESSARY_MAIN_WINDOW_CAPTION_HPP
#define OSTREL_TESSARY_MAIN_WINDOW_CAPTION_HPP

namespace ostrel::tessary {

// Captions the window "Lantrix Saga v" + the version text, and its icon
// "Lantrix Saga". Reads "version.txt", so the data archives must be open.
void set_window_caption();

}

#endif
