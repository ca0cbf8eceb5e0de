#pragma once
// The document's settings written back to the registry profile, in one save.
#include "app/document/ProfileWriter.h"
#include "platform/sys/ProfileStore.h"

#include <string>
#include <string_view>
#include <vector>

// Gathers the values and writes them to the profile in one save by commit() (or when it ends):
// a save per value would wait for the disk some forty times at every exit. Given what the run
// started with, a value the run still holds as it started is written as read: another window's
// change of that entry, made while this run went on, is kept.
class ProfileStoreWriter : public ProfileWriter {
public:
    ProfileStoreWriter() = default;
    explicit ProfileStoreWriter(const RecordedProfileValues& atStart) : atStart_(&atStart) {}
    ProfileStoreWriter(const ProfileStoreWriter&) = delete;
    ProfileStoreWriter& operator=(const ProfileStoreWriter&) = delete;
    ~ProfileStoreWriter() override { commit(); }

    void writeInt(std::string_view section, std::string_view key, int value) override
    {
        writeString(section, key, std::to_string(value));
    }
    void writeString(std::string_view section, std::string_view key, std::string_view value) override
    {
        const bool asRead = atStart_ && atStart_->holds(section, key, value);
        entries_.push_back({std::string(section), std::string(key), std::string(value), asRead});
    }
    // Writes what was gathered since the last commit; false when the profile was not written.
    bool commit()
    {
        const bool written = entries_.empty() || store_.writeAll(entries_);
        entries_.clear();
        return written;
    }

private:
    vd::ProfileStore store_;
    const RecordedProfileValues* atStart_ = nullptr;
    std::vector<vd::ProfileEntry> entries_;
};
