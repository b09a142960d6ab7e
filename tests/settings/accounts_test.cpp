#include "settings/accounts.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos_fs.h"
#include "settings/scramble.h"
#include "support/temp_root.h"

namespace verox {
namespace {

// Keys of this test's own, with masks that differ, so that a text scrambled with the
// other key or mask shows.
const AccountKeys kKeys{"ABCDEFG", 0x10, "abcdefghij", 0x20};

// The record of Grete with the password "geheim", worked out by hand: each byte is
// r XOR mask XOR text XOR key, r = position / key length rounded halves to even.
//   name,     L = 7:  G^A^10 = 16, r^B^10 = 20, e^C^10 = 36, t^D^10^1 = 21, e^E^10^1 = 31
//   password, L = 10: g^a^20 = 26, e^b^20 = 27, h^c^20 = 2B, e^d^20 = 21,
//                     i^e^20 = 2C (5 / 10 rounds to 0), m^f^20^1 = 2A
const std::string kGreteName = "\x05\x16\x20\x36\x21\x31";
const std::string kGreteRecord = kGreteName + "\x06\x26\x27\x2B\x21\x2C\x2A";

class Accounts : public ::testing::Test {
 protected:
  Accounts() { root.Write("C/VEROX/DATEN/SYSTEM/KEYS.SYS", AccountKeysText(kKeys)); }

  std::string RecordFile(int slot) const {
    return root.Read("C/VEROX/DATEN/SYSTEM/user" + std::to_string(slot) + ".us");
  }
  void WriteRecordFile(int slot, const std::string& bytes) const {
    root.Write("C/VEROX/DATEN/SYSTEM/user" + std::to_string(slot) + ".us", bytes);
  }

  testing::TempRoot root{true};
  DosFs fs{root.path()};
};

TEST_F(Accounts, ARecordIsTheLengthsAndTheScrambledTexts) {
  EXPECT_EQ(AccountRecord({"Grete", "geheim"}, kKeys), kGreteRecord);
  WriteAccount(fs, kKeys, 2, {"Grete", "geheim"});
  EXPECT_EQ(RecordFile(2), kGreteRecord);
  WriteRecordFile(3, kGreteRecord);
  const auto grete = ReadAccount(fs, kKeys, 3);
  ASSERT_TRUE(grete);
  EXPECT_EQ(grete->name, "Grete");
  EXPECT_EQ(grete->password, "geheim");
}

TEST_F(Accounts, CreateAccountWritesIntoTheFirstFreeSlot) {
  WriteAccount(fs, kKeys, 2, {"anna", "a1"});
  const AccountCreation created = CreateAccount(fs, "Grete", "geheim");
  EXPECT_EQ(created.message, kUserCreated);
  EXPECT_EQ(created.slot, 3);
  EXPECT_EQ(RecordFile(3), kGreteRecord);
  EXPECT_TRUE(IsFreeSlot(fs, 4));
}

TEST_F(Accounts, CreateAccountWithoutANameWritesNothing) {
  EXPECT_EQ(CreateAccount(fs, "", "pw").message, kInvalidUserName);
  EXPECT_TRUE(IsFreeSlot(fs, 2));
}

TEST_F(Accounts, TheTenthSlotIsTheLastAndWithAllTenTakenNothingChangesAndNothingIsSaid) {
  // Slot 1 holds the guest; 2 to 9 are taken here.
  for (int slot = 2; slot <= 9; ++slot) WriteAccount(fs, kKeys, slot, {"u", ""});
  const AccountCreation tenth = CreateAccount(fs, "Grete", "geheim");
  EXPECT_EQ(tenth.slot, 10);
  EXPECT_EQ(tenth.message, kUserCreated);
  EXPECT_EQ(RecordFile(10), kGreteRecord);
  std::vector<std::string> before;
  for (int slot = 1; slot <= 10; ++slot) before.push_back(RecordFile(slot));
  const AccountCreation none = CreateAccount(fs, "late", "pw");
  EXPECT_EQ(none.slot, 0);
  EXPECT_EQ(none.message, "");
  for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(RecordFile(slot), before[slot - 1]) << slot;
  EXPECT_FALSE(fs.Exists("C:\\VEROX\\DATEN\\SYSTEM\\user11.us"));
}

// A name of 108 characters, the length byte "l", whose first three scramble to "eer".
std::string NameThatReadsAsFree(const AccountKeys& keys) {
  return Scramble("eer", keys.nameKey, keys.nameMask) + std::string(105, 'a');
}

TEST_F(Accounts, ANameWhoseRecordWouldReadAsAFreeSlotIsNotValid) {
  const std::string name = NameThatReadsAsFree(kKeys);
  ASSERT_TRUE(AccountRecord({name, "pw"}, kKeys).starts_with("leer"));
  EXPECT_TRUE(ReadsAsFreeSlot({name, "pw"}, kKeys));
  EXPECT_FALSE(ReadsAsFreeSlot({name.substr(1), "pw"}, kKeys));
  EXPECT_EQ(CreateAccount(fs, name, "pw").message, kInvalidUserName);
  EXPECT_EQ(RecordFile(2), "leer");
}

TEST_F(Accounts, ChangePasswordChecksTheNewPasswordsFirst) {
  WriteAccount(fs, kKeys, 1, {"gast", "old secret"});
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
    EXPECT_EQ(ReadAccount(fs, kKeys, 1)->password, c.stored);
  }
}

TEST_F(Accounts, WhatTheLoginCannotTakeIsRefusedBeforeAnythingIsWritten) {
  WriteAccount(fs, kKeys, 1, {"gast", "old"});
  const std::string before = RecordFile(1);
  const std::string longest(255, 'p');
  const std::string tooLong(300, 'p');
  const struct {
    std::string name, password;
    std::string_view message;
  } creations[] = {
      {"anna", tooLong, kPasswordTooLong},
      {std::string(256, 'n'), "pw", kUserNameTooLong},
      {"an\x7Fna", "pw", kUntypableCharacter},
      {"anna", "p\tw", kUntypableCharacter},
  };
  for (const auto& c : creations) {
    const AccountCreation created = CreateAccount(fs, c.name, c.password);
    EXPECT_EQ(created.message, c.message) << c.name.size() << " " << c.password.size();
    EXPECT_EQ(created.slot, 0);
    EXPECT_TRUE(IsFreeSlot(fs, 2));
  }
  EXPECT_EQ(ChangePassword(fs, 1, "old", tooLong, tooLong), kPasswordTooLong);
  EXPECT_EQ(ChangePassword(fs, 1, "old", "a\x7F", "a\x7F"), kUntypableCharacter);
  EXPECT_EQ(RecordFile(1), before);
  // The longest the login types is taken, umlauts of code page 437 too.
  EXPECT_EQ(ChangePassword(fs, 1, "old", longest, longest), "");
  EXPECT_EQ(ReadAccount(fs, kKeys, 1)->password, longest);
  EXPECT_EQ(CreateAccount(fs, "J\x81rgen", longest).slot, 2);
}

TEST_F(Accounts, AShorterPasswordClearsTheOldOnesTailAndKeepsTheLength) {
  WriteRecordFile(1, kGreteRecord);
  ASSERT_EQ(ChangePassword(fs, 1, "geheim", "ab", "ab"), "");
  // The new length and a^a^20, b^b^20; the four bytes of "geheim" after them are cleared.
  EXPECT_EQ(RecordFile(1), kGreteName + "\x02\x20\x20" + std::string(4, '\0'));
  EXPECT_EQ(ReadAccount(fs, kKeys, 1)->password, "ab");
  // A longer one grows the record.
  ASSERT_EQ(ChangePassword(fs, 1, "ab", "geheim", "geheim"), "");
  EXPECT_EQ(RecordFile(1), kGreteRecord);
}

TEST_F(Accounts, LengthsAreTakenAsTheyAre) {
  // The password's length byte promises 9 bytes; the file holds 2.
  WriteRecordFile(1, kGreteName + "\x09" + "xy");
  const auto grete = ReadAccount(fs, kKeys, 1);
  ASSERT_TRUE(grete);
  EXPECT_EQ(grete->name, "Grete");
  EXPECT_EQ(grete->password, "9;");  // x^a^20, y^b^20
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
