#pragma once

#include <memory>

#include "records/Record.h"

namespace app {

// The record on the clinic's server as the windows use it: each operation that goes to the server
// (all but IsUnlocked and Patients, which answer from memory) shows the hourglass until it ends,
// however it ends. The operations stay on the window's thread, bounded by the server record's own
// time limits: a slow server is a wait of seconds, then the message, never a window that freezes.
std::unique_ptr<records::Record> ShowingWait(std::unique_ptr<records::Record> record);

}  // namespace app
