#include "settings/accounts.h"

#include <gtest/gtest.h>

#include "platform/dos_fs.h"
#include "support/temp_root.h"

namespace verox {
namespace {

class Accounts : public ::testing::Test {
 protected:
  std::string RecordFile(int slot) const {
    return root.Read("C/VEROX/DATEN/SYSTEM/user" + std::to_string(slot) + ".us");
  }

  testing::TempRoot root{true};
  DosFs fs{root.path()};
  AccountKeys keys = ReadAccountKeys(fs);
};

TEST_F(Accounts, CreateAccountWritesIntoTheFirstFreeSlot) {
  WriteAccount(fs, keys, 2, {"anna", "a1"});
  EXPECT_EQ(CreateAccount(fs, "eve", "pw"), kUserCreated);
  EXPECT_EQ(RecordFile(3), AccountRecord({"eve", "pw"}, keys));
  const auto eve = ReadAccount(fs, keys, 3);
  ASSERT_TRUE(eve);
  EXPECT_EQ(eve->name, "eve");
  EXPECT_EQ(eve->password, "pw");
  EXPECT_TRUE(IsFreeSlot(fs, 4));
}

TEST_F(Accounts, CreateAccountWithoutANameOrAFreeSlotWritesNothing) {
  EXPECT_EQ(CreateAccount(fs, "", "pw"), kInvalidUserName);
  EXPECT_TRUE(IsFreeSlot(fs, 2));
  for (int slot = 2; slot <= kAccountSlots; ++slot) WriteAccount(fs, keys, slot, {"u", ""});
  const std::string first = RecordFile(1);
  EXPECT_EQ(CreateAccount(fs, "late", "pw"), "");
  EXPECT_EQ(RecordFile(1), first);
}

TEST_F(Accounts, ChangePasswordChecksTheNewPasswordsFirst) {
  WriteAccount(fs, keys, 1, {"gast", "old secret"});
  const struct {
    const char *oldPassword, *newPassword, *repeated;
    std::string_view message;
    const char* stored;
  } cases[] = {
      {"wrong", "a", "b", kPasswordsNotEqual, "old secret"},
      {"wrong", "a", "a", kIncorrectOldPassword, "old secret"},
      {"Old secret", "a", "a", kIncorrectOldPassword, "old secret"},
      {"old secret ", "a", "a", kIncorrectOldPassword, "old secret"},
      {"old secret", "new", "new", "", "new"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangePassword(fs, 1, c.oldPassword, c.newPassword, c.repeated), c.message)
        << c.oldPassword;
    EXPECT_EQ(ReadAccount(fs, keys, 1)->password, c.stored);
  }
}

TEST_F(Accounts, AShorterPasswordLeavesTheOldBytesAfterTheRecord) {
  WriteAccount(fs, keys, 1, {"gast", "a long password"});
  const std::string before = RecordFile(1);
  ASSERT_EQ(ChangePassword(fs, 1, "a long password", "ab", "ab"), "");
  const std::string after = RecordFile(1);
  const std::string record = AccountRecord({"gast", "ab"}, keys);
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.substr(0, record.size()), record);
  EXPECT_EQ(after.substr(record.size()), before.substr(record.size()));
  EXPECT_EQ(ReadAccount(fs, keys, 1)->password, "ab");
}

TEST_F(Accounts, LengthsAreTakenAsTheyAre) {
  // The password's length byte promises 9 bytes; the file holds 2.
  const std::string name = AccountRecord({"bob", ""}, keys).substr(0, 4);
  root.Write("C/VEROX/DATEN/SYSTEM/user1.us", name + "\x09" + "xy");
  const auto bob = ReadAccount(fs, keys, 1);
  ASSERT_TRUE(bob);
  EXPECT_EQ(bob->name, "bob");
  EXPECT_EQ(bob->password.size(), 2u);
  EXPECT_EQ(ChangePassword(fs, 1, "", "n", "n"), kIncorrectOldPassword);
}

TEST(SamePassword, ComparesLengthsAndEveryByte) {
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"", "", true},       {"abc", "abc", true}, {"abc", "abd", false},
      {"abc", "ab", false}, {"", "a", false},     {"Abc", "abc", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SamePassword(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SamePassword(c.b, c.a), c.same) << c.b << " / " << c.a;
  }
}

}  // namespace
}  // namespace verox
