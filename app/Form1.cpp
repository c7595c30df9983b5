/*
 * Builds a form whose one control, a common dialog, is added when Design runs.
 */
#include "app/Form1.h"

namespace app {

DialogHostForm Form1;

DialogHostForm::DialogHostForm()
    : Form({.name = u"Form1", .caption = u"Form1", .client = {.width = 4680, .height = 3195}}) {}

void DialogHostForm::Design() {
  CommonDialog1 = Add<forms::CommonDialog>({u"CommonDialog1"});
}

}  // namespace app
