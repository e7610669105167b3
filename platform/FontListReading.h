#pragma once

namespace platform {

// Reads the system's font configuration and font list (fontconfig's set-up: its configuration
// files and font caches) in a thread of its own, from construction to destruction, while the
// thread that made it goes on (start-up: while the toolkit connects to the display). The
// toolkit's first font then finds it read. The thread runs on a stack of its own, given back at
// the end, and shares the program's heap. Without a thread the toolkit reads it itself, as it
// would anyway.
class FontListReading {
 public:
  FontListReading();
  ~FontListReading();  // waits for the thread
  FontListReading(const FontListReading&) = delete;
  FontListReading& operator=(const FontListReading&) = delete;

 private:
  struct Thread;
  Thread* thread_ = nullptr;
};

}  // namespace platform
