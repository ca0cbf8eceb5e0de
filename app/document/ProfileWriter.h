#pragma once
// Where the document writes its settings back: the registry profile in the program
// (ProfileStoreWriter.h), a recorder in the tests that check what is written and in which order,
// and the record of what the run started with, which tells the write-back the values it changed.
#include <map>
#include <string>
#include <string_view>
#include <utility>

class ProfileWriter {
public:
    virtual ~ProfileWriter() = default;
    virtual void writeInt(std::string_view section, std::string_view key, int value) = 0;
    virtual void writeString(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// The values a write-back would write, kept by section and key: taken once the run has read the
// profile, they are what the run started with.
class RecordedProfileValues : public ProfileWriter {
public:
    void writeInt(std::string_view section, std::string_view key, int value) override
    {
        writeString(section, key, std::to_string(value));
    }
    void writeString(std::string_view section, std::string_view key, std::string_view value) override
    {
        values_[{std::string(section), std::string(key)}] = std::string(value);
    }
    // True when `value` is the one recorded for the entry.
    bool holds(std::string_view section, std::string_view key, std::string_view value) const
    {
        const auto found = values_.find({std::string(section), std::string(key)});
        return found != values_.end() && found->second == value;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};
