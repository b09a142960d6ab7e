// The account operations through the control panel's "User" pages: typed into the fields,
// started with the page's button, answered in a message window; passwords shown as "*".

#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/text_box.h"
#include "screen/windows.h"
#include "settings/account_operations.h"
#include "settings/accounts.h"
#include "settings/panel_fixture.h"

namespace verox {
namespace {

class AccountPages : public testing::PanelTest {
 protected:
  AccountPages() {
    // Replaces the service that provides a user's folder with one that notes the user number, so a
    // test can see whether and for whom it was called.
    shell.services.provideUserFolder = [this](Shell&, int user) { provided.push_back(user); };
  }
  AccountKeys Keys() const { return ReadAccountKeys(machine.fs()); }
  // Gives an empty optional for a slot without an account. The keys are read from their file at
  // each call, as an account cannot be read without them.
  std::optional<Account> Slot(int n) const { return ReadAccount(machine.fs(), Keys(), n); }
  // Types each text into the next field (Tab between them) and presses the page's button.
  void Fill(const std::vector<std::string>& texts) {
    // An empty text types nothing but keeps its Tab: {"", "Neu 1", "Neu 1"} becomes Tab, "Neu 1",
    // Tab, "Neu 1", which leaves the first field empty.
    std::string script;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) script += "key Tab\n";
      if (!texts[i].empty()) script += "type " + texts[i] + "\n";
    }
    Play(script);
    // The button is control 4 on the page with three fields and on the page with two.
    PressControl(4);
  }
  // The pixels of field `order` as drawn now.
  std::string FieldPixels(int order) const {
    const ControlRecord& c = shell.state.controls[Control(order)];
    // A control's position is relative to its window. The copy starts two pixels to the left of
    // the field and includes the last row and column.
    const int x = shell.state.windows.x[panel] + c.x;
    const int y = shell.state.windows.y[panel] + c.y;
    std::string pixels;
    for (int j = y; j <= y + c.height; ++j) {
      for (int i = x - 2; i <= x + c.width; ++i) pixels += static_cast<char>(Pixel(i, j));
    }
    return pixels;
  }
  std::vector<int> provided;
};

TEST_F(AccountPages, ThePasswordIsChangedAndTheFieldsEmptiedWithoutAMessage) {
  // The user number is also the account slot, so the change must show up in slot 1.
  st().userId = 1;  // the guest, with an empty password
  OpenPanel(21);
  Fill({"", "Neu 1", "Neu 1"});
  EXPECT_EQ(Slot(1)->password, "Neu 1");
  EXPECT_EQ(Message(), "");
  for (int order = 1; order <= 3; ++order) EXPECT_EQ(st().controlText[Control(order)], "");
}

TEST_F(AccountPages, AWrongOldPasswordOrDifferentNewOnesAreRefusedWithTheirMessage) {
  st().userId = 1;
  const struct {
    std::vector<std::string> fields;
    std::string_view message;
  } cases[] = {
      {{"falsch", "neu", "neu"}, kIncorrectOldPassword},
      {{"falsch", "neu", "anders"}, kPasswordsNotEqual},
      {{"", std::string(300, 'x'), std::string(300, 'x')}, kPasswordTooLong},
  };
  for (const auto& c : cases) {
    OpenPanel(21);
    Fill(c.fields);
    EXPECT_EQ(Message(), c.message);
    const int w = WindowOfKind(kKindMessage);
    ASSERT_NE(w, 0);
    EXPECT_EQ(st().windows.x[w], 160);
    EXPECT_EQ(st().windows.y[w], 160);
    EXPECT_GE(st().windows.width[w], 200) << "and as wide as the message needs";
    EXPECT_EQ(st().windows.title[w], "");
    // A refusal leaves the stored password as it was, so each case starts from the same account.
    EXPECT_EQ(Slot(1)->password, "");
    // Both windows are closed so that the next round finds its own message and a fresh page.
    CloseWindow(shell, w);
    CloseWindow(shell, panel);
  }
}

TEST_F(AccountPages, PasswordsAreShownAsStars) {
  st().userId = 1;
  OpenPanel(21);
  Play("type geheim\nkey Tab\ntype ab");
  ASSERT_EQ(st().controlText[Control(1)], "geheim");
  const std::string typed = FieldPixels(1);
  // The same field showing six stars in the clear draws the same pixels.
  st().controls[Control(1)].value = 0;
  st().controlText[Control(1)] = "******";
  DrawTextBox(shell, Control(1));
  EXPECT_EQ(FieldPixels(1), typed);
  // The counter-check: the real text in the clear must look different, or the equality above would
  // prove nothing.
  st().controlText[Control(1)] = "geheim";
  DrawTextBox(shell, Control(1));
  EXPECT_NE(FieldPixels(1), typed);
}

// The guest has slot 1, so the first free one is 2. The folder service must be called once, with
// that same number.
TEST_F(AccountPages, User0CreatesAnAccountInTheFirstFreeSlotWithItsProfile) {
  OpenPanel(22);
  EXPECT_EQ(st().controls[Control(1)].value, 0) << "the name is shown";
  EXPECT_EQ(st().controls[Control(2)].value, kTextBoxMasked);
  Fill({"anna", "geheim"});
  ASSERT_TRUE(Slot(2));
  EXPECT_EQ(Slot(2)->name, "anna");
  EXPECT_EQ(Slot(2)->password, "geheim");
  EXPECT_EQ(Message(), kUserCreated);
  EXPECT_EQ(provided, std::vector<int>{2});
  EXPECT_EQ(st().controlText[Control(1)], "");
  EXPECT_EQ(st().controlText[Control(2)], "");
}

TEST_F(AccountPages, WithAllTenSlotsTakenNothingIsWrittenAndNothingSaid) {
  // With the guest in slot 1 this fills all ten. The raw contents of the files are kept and
  // compared afterwards, so that even a rewritten account would be noticed.
  for (int slot = 2; slot <= 10; ++slot) WriteAccount(machine.fs(), Keys(), slot, {"u", ""});
  std::vector<std::string> before;
  for (int slot = 1; slot <= 10; ++slot)
    before.push_back(machine.fs().ReadAll(AccountFile(slot), FileAccess::Accounts));
  OpenPanel(22);
  Fill({"anna", "geheim"});
  EXPECT_EQ(WindowOfKind(kKindMessage), 0);
  EXPECT_TRUE(provided.empty());
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_EQ(machine.fs().ReadAll(AccountFile(slot), FileAccess::Accounts), before[slot - 1]);
  // What was typed stays, to be tried again.
  EXPECT_EQ(st().controlText[Control(1)], "anna");
  EXPECT_EQ(st().controlText[Control(2)], "geheim");
}

// A password alone is not enough: the user gets a message, slot 2 stays free and no folder is
// provided.
TEST_F(AccountPages, AnEmptyNameCreatesNothing) {
  OpenPanel(22);
  Fill({"", "geheim"});
  EXPECT_EQ(Message(), kInvalidUserName);
  EXPECT_FALSE(Slot(2));
  EXPECT_TRUE(provided.empty());
}

// The page is opened as user 0 and the user changed afterwards, then CreateAccount is called
// directly. The operation itself must therefore check the user, and it gives up without a message.
TEST_F(AccountPages, AnyOtherUserCreatesNoAccount) {
  OpenPanel(22);
  Play("type anna");
  st().userId = 3;
  CreateAccount(shell);
  EXPECT_FALSE(Slot(2));
  EXPECT_EQ(Message(), "");
}

}  // namespace
}  // namespace verox
