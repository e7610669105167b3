#pragma once

#include "platform/Dialogs.h"
#include "platform/Screen.h"

// Puts every hook through which a test answers or overrides the platform back to the real thing
// when it goes out of scope: the modal, message, question and save-file handlers and the screen
// width and colour depth overrides. Held by a fixture or a test, it also restores them when an
// assertion ends the test early, so no hook leaks into the next test.
class TestHooksGuard {
 public:
  TestHooksGuard() = default;
  TestHooksGuard(const TestHooksGuard&) = delete;
  TestHooksGuard& operator=(const TestHooksGuard&) = delete;

  ~TestHooksGuard() {
    platform::SetModalHandler({});
    platform::SetMessageHandler({});
    platform::SetQuestionHandler({});
    platform::SetSaveFileHandler({});
    platform::OverrideScreenWidth(0);
    platform::OverrideDisplayBitsPerPixel(0);
  }
};
