#pragma once

namespace app {

// Shows the main window and runs the job. Ends the program, after the error dialog if an error escapes.
void Main();

}  // namespace app
