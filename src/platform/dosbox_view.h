#pragma once
// What DOSBox mounts as C:. A DOS program reads the host folder directly, past the drives'
// guard, so it gets a view of the drive without the files of the accounts: a folder of
// links to the drive's entries, with folders of its own only on the way to the account
// folder (C:\, C:\VEROX, C:\VEROX\DATEN, C:\VEROX\DATEN\SYSTEM). There the account files
// and their keys are left out and the login switch is a copy. What a program writes into
// an existing file goes through its link; what it makes anew or renames in one of those
// four folders is carried over to the drive when it ends (a file it deletes there stays,
// so that a link moved elsewhere never loses its file).

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace verox {

class DosFs;

class DosboxView {
 public:
  // The view of drive C: of `fs`, in a hidden folder of the machine's root.
  explicit DosboxView(const DosFs& fs);
  ~DosboxView();  // removes the view
  DosboxView(const DosboxView&) = delete;
  DosboxView& operator=(const DosboxView&) = delete;

  // What DOSBox mounts.
  const std::filesystem::path& folder() const { return folder_; }
  // Carries what the program made or renamed in the view's own folders over to the drive.
  void CarryBack() const;

 private:
  struct Level {
    std::filesystem::path view;    // a folder of the view
    std::filesystem::path drive;   // the drive's folder it stands for
    std::string next;              // the host name of the folder below on the way, or empty
    std::set<std::string> linked;  // the names of the links made
    std::set<std::string> copied;  // the names of the copies made (the login switch)
  };

  void CarryBack(const Level& level) const;

  std::filesystem::path folder_;
  std::vector<Level> levels_;
};

}  // namespace verox
