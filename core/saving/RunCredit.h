#pragma once

#include "engine/persist/DataFolder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// The end of a run, credited all or nothing.
//
// A run's end changes several records one after another: the shards shared out on the result plaque,
// the best scores, the tasks' counters, the location won, the piggy bank, the wallet and the account's
// experience. A crash between two of those writes would leave the run half credited. So while a
// credit is open, the saves of the records are held in memory (their owners change as usual), and
// closing it first writes every held record into one credit file, in one atomic step, before any
// record's own file is touched; then it writes each record's file and deletes the credit file. A
// credit file that a crash left behind is played again at the next start, before any record is read.
// Writing a record's file from it a second time leaves the same file, so nothing is credited twice
// and nothing half. The save files keep their formats: the credit file is a file of its own.
//
// When the credit file or one of the records' files cannot be written, the credit stays pending: its
// records stay held, their owners read and write the held records, the saves of any record join it,
// and every later save tries the close again.
class RunCredit {
public:
    static constexpr std::string_view kFileName = "RunCredit.dat";

    // The credit of the current game instance.
    static RunCredit& Current();

    // From now on the saves of records are held until Close(). Nothing when a credit is already
    // open or pending.
    void Open();
    // Whether saves are held now (a credit open or pending).
    bool IsHolding() const { return state_ != State::Idle; }
    bool IsPending() const { return state_ == State::Pending; }

    // Holds the save of a record's file while a credit is open or pending (replacing an earlier save
    // of the same path); a pending credit then tries to close again. False, holding nothing, when no
    // credit is open.
    bool Hold(const engine::DataFolder& folder, std::string_view path, std::vector<std::byte> bytes);
    // The held content of a file, or nullptr when the file is not held.
    const std::vector<std::byte>* Held(std::string_view path) const;
    // A record's file deleted while it is held: its held save goes too.
    void Forget(std::string_view path);

    // Writes the credit file, then every held file, then deletes the credit file. True when every file
    // is in place; otherwise the credit stays pending (see above). Nothing to do when no credit is
    // open.
    bool Close(const engine::DataFolder& folder);

    // At start, before any record is read: plays the credit file that an interrupted close left
    // behind. When its files cannot all be written it stays pending.
    void FinishInterrupted(const engine::DataFolder& folder);

private:
    enum class State { Idle, Open, Pending };
    using HeldFile = std::pair<std::string, std::vector<std::byte>>;

    bool WriteHeldFiles(const engine::DataFolder& folder) const;

    State state_ = State::Idle;
    // In the order each file was first held.
    std::vector<HeldFile> files_;
};

} // namespace vexium
