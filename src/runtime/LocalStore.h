#pragma once
// A named record of the player's data: booleans, integers, arrays of integers and short texts
// (the language the player chose), kept as one
// JSON object in <data dir>/<name>.json. flush() replaces the file atomically (a temporary file
// unique to this process, fsync, rename, fsync of the folder): a crash leaves the old file or the
// new one, never a torn one. Through a symbolic link, the file the link names is replaced.
// Only a regular file of at most 1 MiB is read. One that cannot be parsed (or is too large, or is
// a folder, a FIFO or a device) is moved aside under a dated name and the record starts empty;
// one that cannot be read at all (no permission), or cannot be moved aside, is left untouched:
// the game runs on defaults and never writes over it. A value of the wrong type (or an integer
// beyond 32 bits) reads as absent. Foreign values too deep or too large are left out, after the
// whole file has been kept beside the record. Nothing is ever deleted from the disk.
// Opening finds at once whether the data folder can be written, so the player hears it at
// start-up and not at the first save; an exclusive record also holds its folder against every
// other copy of the game, which then runs without saving.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class LocalStore {
public:
    // The folder of every record: --data-dir, else $XDG_DATA_HOME/tobo-towers, else
    // ~/.local/share/tobo-towers.
    static void setDataDir(std::string dir);
    static std::string dataDir();
    static std::string defaultDataDir();

    // `ownKeys` are the owner's keys: read first and always kept, whatever the file holds
    // besides. `exclusive`: this copy of the game alone saves in the folder while it runs.
    static std::shared_ptr<LocalStore> open(const std::string& name, const std::vector<std::string>& ownKeys = {},
                                            bool exclusive = false);

    std::optional<bool> getBool(const std::string& key) const;
    std::optional<int> getInt(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<std::vector<int>> getIntArray(const std::string& key) const;
    // An array read entry by entry: an entry of the wrong type is absent on its own, so one bad
    // figure never costs the player the rest of the list when the record is written back.
    std::optional<std::vector<std::optional<int>>> getIntArrayEntries(const std::string& key) const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setString(const std::string& key, const std::string& v);
    void setIntArray(const std::string& key, const std::vector<int>& v);
    void remove(const std::string& key);
    void clear();

    // Writes the record; false (with an error line) when the disk refused.
    bool flush();
    // Why the player's progress will not be kept, in a few plain words for the window ("the
    // disk is read-only", "another copy of the game is running"), found on opening; empty while
    // saving works. The words are English, marked for translation: rt::tr gives them in the
    // player's language.
    const std::string& notSavedBecause() const;

    const std::string& name() const { return mName; }
    std::string path() const;
    ~LocalStore();

private:
    struct Data;
    LocalStore(std::string name);
    std::string mName;
    std::unique_ptr<Data> mData;
};

using LocalStorePtr = std::shared_ptr<LocalStore>;

}  // namespace rt
