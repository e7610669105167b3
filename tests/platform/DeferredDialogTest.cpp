// A dialog that builds its controls on first use: not before, exactly once, and in time to show
// with the dialog or to meet a test's modal handler.
#include <QApplication>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include "platform/DeferredDialog.h"
#include "platform/Dialogs.h"
#include "support/TestHooks.h"

namespace {

class CountingDialog : public platform::DeferredDialog {
 public:
  explicit CountingDialog(platform::Content content) : platform::DeferredDialog(nullptr) {
    if (content == platform::Content::Now)
      EnsureContent();
  }

  int builds = 0;
  QLabel* label = nullptr;

 protected:
  void BuildContent() override {
    ++builds;
    label = new QLabel(QStringLiteral("built"), this);
  }
};

TEST(DeferredDialogTest, BuildsOnceAtOnceOrWhenFirstShown) {
  CountingDialog now(platform::Content::Now);
  EXPECT_EQ(now.builds, 1);
  EXPECT_TRUE(now.ContentBuilt());

  CountingDialog later(platform::Content::OnFirstUse);
  // The toolkit's polish request for a new window, at the next turn of the event loop, does not
  // count as a use.
  QApplication::processEvents();
  EXPECT_EQ(later.builds, 0);
  EXPECT_FALSE(later.ContentBuilt());
  EXPECT_TRUE(later.findChildren<QLabel*>().isEmpty());

  later.show();
  EXPECT_EQ(later.builds, 1);
  ASSERT_NE(later.label, nullptr);
  EXPECT_TRUE(later.label->isVisible()) << "the controls built on showing show with the dialog";
  later.hide();
  later.show();
  later.EnsureContent();
  EXPECT_EQ(later.builds, 1) << "built once only";
}

TEST(DeferredDialogTest, AModalHandlerMeetsTheDialogBuilt) {
  TestHooksGuard hooks;
  CountingDialog dialog(platform::Content::OnFirstUse);
  int seenBuilds = -1;
  platform::SetModalHandler([&seenBuilds](QDialog& shown) {
    seenBuilds = static_cast<CountingDialog&>(shown).builds;
    return int(QDialog::Accepted);
  });
  EXPECT_EQ(platform::ExecModal(dialog), QDialog::Accepted);
  EXPECT_EQ(seenBuilds, 1);
}

}  // namespace
