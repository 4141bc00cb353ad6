/*
 * Keeps named values in memory as one JSON object, filled from disk by open() and written back by
 * flush() alone. open() follows the path's links, tests the folder, takes the folder lock if
 * asked, then reads and parses the file. Whatever goes wrong on the way is noted in Data rather
 * than thrown, so the caller still gets a usable, if empty, record. flush() consults those notes
 * before it touches the disk. The data folder is one setting shared by the records and looked up
 * again on each use, so setDataDir() belongs before the first open().
 */
#include "runtime/LocalStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "runtime/LocalStoreFile.h"
#include "runtime/LocalStoreJson.h"
#include "runtime/Log.h"
#include "runtime/Printable.h"
#include "runtime/RegularFile.h"
#include "runtime/Translate.h"

namespace rt {
namespace fs = std::filesystem;
using store::Json;

namespace {
std::string gDataDir;

// The parser stores a non-negative number as unsigned, so that case is tested first:
// 18446744073709551615 read as a signed 64-bit value would come out as -1 and pass the range test.
// A number with a fraction part, even 3.0, is not an integer here.
bool isInt32(const Json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    auto i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

// A variable set to an empty text counts as not set, so an empty XDG_DATA_HOME falls through to
// HOME.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// Key names from a foreign file can be anything: keep the log line short.
std::string listKeys(const std::vector<std::string>& keys) {
    std::string out;
    // At most five names are shown: seven keys give five names and "and 2 more". The cut at 40
    // counts bytes, not characters.
    for (std::size_t i = 0; i < keys.size() && i < 5; ++i) {
        std::string k = keys[i].size() > 40 ? printable(keys[i].substr(0, 40)) + "..." : printable(keys[i]);
        out += (i ? ", \"" : "\"") + k + "\"";
    }
    if (keys.size() > 5) out += " and " + std::to_string(keys.size() - 5) + " more";
    return out;
}
}  // namespace

struct LocalStore::Data {
    // Stays a JSON object for the whole life of the record: the getters look keys up in it and the
    // setters index it by key.
    Json obj = Json::object();
    // Set when a record is there but could not be read or set aside: the game then runs on
    // defaults and never writes over the player's file.
    std::string untouchable;
    // Held as long as this record lives. Destroying the record gives up its share, and the folder
    // is freed with the last share.
    std::shared_ptr<store::FolderLock> lock;
    std::string heldElsewhere;  // another copy of the game holds the folder: this one never saves
    std::string notSaved;       // the cause in the player's words, in English (rt::tr gives it in theirs)
};

void LocalStore::setDataDir(std::string dir) { gDataDir = std::move(dir); }

// The first source that gives a folder wins: XDG_DATA_HOME, HOME, the home in the user database,
// and last a folder under the current directory, which therefore depends on where the game was
// launched.
std::string LocalStore::defaultDataDir() {
    if (const char* x = env("XDG_DATA_HOME")) return (fs::path(x) / "tobo-towers").string();
    if (const char* h = env("HOME")) return (fs::path(h) / ".local/share/tobo-towers").string();
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return (fs::path(pw->pw_dir) / ".local/share/tobo-towers").string();
    std::error_code ec;
    return (fs::absolute("tobo-towers-data", ec)).string();
}

std::string LocalStore::dataDir() { return gDataDir.empty() ? defaultDataDir() : gDataDir; }

LocalStore::LocalStore(std::string name) : mName(std::move(name)), mData(std::make_unique<Data>()) {}
LocalStore::~LocalStore() = default;

std::string LocalStore::path() const { return (fs::path(dataDir()) / (mName + ".json")).string(); }

// Never returns null: each way out hands back the same record, holding either the values read or
// nothing. Problems are told through the log, notSavedBecause() and a later flush() that refuses.
std::shared_ptr<LocalStore> LocalStore::open(const std::string& name, const std::vector<std::string>& ownKeys,
                                             bool exclusive) {
    // Static, so the warning comes once per process however many records are opened.
    static bool toldWhere = false;
    if (gDataDir.empty() && !env("XDG_DATA_HOME") && !env("HOME") && !toldWhere) {
        toldWhere = true;
        Log::error("LocalStore", "HOME is not set: the saved game is kept in " + defaultDataDir() + ".");
    }

    std::shared_ptr<LocalStore> s(new LocalStore(name));
    const std::string p = s->path();
    auto refuse = [&](const std::string& why) {
        s->mData->untouchable = why;
        // A cause found earlier by the folder test or the lock is kept, since it is the first
        // thing that stops saving.
        if (s->mData->notSaved.empty()) s->mData->notSaved = N_("the saved game there could not be read");
        Log::error("LocalStore", "The saved record " + p + " could not be read (" + why +
                                     "); the game runs on defaults and will not write over it.");
        return s;
    };
    // Only the entry in the data folder is ever renamed: a link is set aside as a link, and
    // whatever it names stays where it is.
    auto setAside = [&](const std::string& file, const std::string& what) {
        std::string why;
        // On success `untouchable` stays empty: the name is free again and the next flush() may
        // write a new file there. On failure the bad file is still in place, so flush() has to be
        // barred.
        auto aside = store::setAside(file, why);
        if (!aside) {
            s->mData->untouchable = what;
            if (s->mData->notSaved.empty()) s->mData->notSaved = N_("the saved game there could not be read");
            Log::error("LocalStore", "The saved record " + file + " " + what + " and could not be moved aside (" +
                                         why + "); the game runs on defaults and will not write over it.");
        } else {
            Log::error("LocalStore", "The saved record " + file + " " + what + "; it was kept as " + *aside +
                                         " and the game starts from defaults.");
        }
        return s;
    };

    std::string why;
    auto target = store::resolveLinks(p, why);
    // Only links that never end give no target. There is then no folder to test or lock, so this
    // return comes before both.
    if (!target) return refuse(why);

    // Where a save would put its temporary file: through a link, beside the file it names.
    const fs::path folder = fs::path(*target).parent_path();
    const std::string where = folder.empty() ? std::string(".") : folder.string();
    // This test also makes the folder, which the lock below needs in order to open it. A failure
    // does not stop the reading: the player still sees earlier progress, and flush() will still
    // try, because it does not look at `notSaved`.
    if (std::string cause = store::cannotWriteIn(where, s->mData->notSaved); !cause.empty()) {
        Log::error("LocalStore", "The saved game cannot be kept in " + where + " (" + cause +
                                     "): progress made in this run will not be saved.");
    } else if (exclusive) {
        s->mData->lock = store::FolderLock::take(where, why);
        if (!s->mData->lock) {
            // This is what bars flush(). The record is still read below, so the second copy shows
            // the saved progress without being able to change it.
            s->mData->heldElsewhere = why;
            s->mData->notSaved = N_("another copy of the game is running");
            Log::error("LocalStore", "The saved game in " + where + " cannot be kept by this copy (" + why +
                                         "): progress made in this run will not be saved.");
        }
    }

    FileRead file = readRegularFile(*target, store::MAX_RECORD_BYTES);
    switch (file.status) {
        // The usual first run: an empty record, with saving allowed.
        case FileRead::Status::Missing: return s;
        case FileRead::Status::Unreadable: return refuse(file.why);
        case FileRead::Status::NotRegular:
        case FileRead::Status::TooLarge: return setAside(p, file.why);
        case FileRead::Status::Read: break;
    }
    store::ParsedRecord parsed = store::parseRecord(file.text, ownKeys);
    // Valid JSON that is not an object, such as [1,2], ends here too.
    if (!parsed.ok) return setAside(p, "is not a valid record");
    if (!parsed.dropped.empty()) {
        // What is left out would be gone with the next save: the whole file is kept first.
        const std::string what = "holds values nested too deep or too large for a record (" +
                                 listKeys(parsed.dropped) + ")";
        // The copy must be on disk before the trimmed object is accepted. If it cannot be made,
        // the return below leaves the object empty and flush() barred, so the full file stays the
        // only version.
        auto copy = store::keepCopy(*target, file.text, why);
        if (!copy) {
            s->mData->untouchable = what;
            if (s->mData->notSaved.empty()) s->mData->notSaved = N_("the saved game there could not be read");
            Log::error("LocalStore", "The saved record " + p + " " + what + " and could not be copied (" + why +
                                         "); the game runs on defaults and will not write over it.");
            return s;
        }
        Log::error("LocalStore", "The saved record " + p + " " + what + "; they are left out, and the whole record was kept as " +
                                     *copy + ".");
    }
    s->mData->obj = std::move(parsed.object);
    return s;
}

// Settled by open(); a flush() that fails later does not change it.
const std::string& LocalStore::notSavedBecause() const { return mData->notSaved; }

bool LocalStore::has(const std::string& key) const { return mData->obj.contains(key); }

std::optional<bool> LocalStore::getBool(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<std::string> LocalStore::getString(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int> LocalStore::getInt(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !isInt32(*it)) return std::nullopt;
    return static_cast<int>(it->get<std::int64_t>());
}

// All or nothing: [1,"x",3] gives no list at all. Use getIntArrayEntries() where the good entries
// should survive.
std::optional<std::vector<int>> LocalStore::getIntArray(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !it->is_array()) return std::nullopt;
    std::vector<int> out;
    for (auto& v : *it) {
        if (!isInt32(v)) return std::nullopt;
        out.push_back(static_cast<int>(v.get<std::int64_t>()));
    }
    return out;
}

// Positions are kept: [1,"x",3] gives 1, absent, 3, so an index means the same as in the file. An
// empty array gives an empty list, not an absent one.
std::optional<std::vector<std::optional<int>>> LocalStore::getIntArrayEntries(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !it->is_array()) return std::nullopt;
    std::vector<std::optional<int>> out;
    for (auto& v : *it) {
        if (isInt32(v)) out.emplace_back(static_cast<int>(v.get<std::int64_t>()));
        else out.emplace_back(std::nullopt);
    }
    return out;
}

// The setters change memory only, and replace an old value whatever its type was. Nothing reaches
// the disk before flush().
void LocalStore::setBool(const std::string& key, bool v) { mData->obj[key] = v; }
void LocalStore::setInt(const std::string& key, int v) { mData->obj[key] = v; }
void LocalStore::setString(const std::string& key, const std::string& v) { mData->obj[key] = v; }
void LocalStore::setIntArray(const std::string& key, const std::vector<int>& v) { mData->obj[key] = v; }
void LocalStore::remove(const std::string& key) { mData->obj.erase(key); }
// Foreign keys go as well as the owner's. The notes that bar saving stay, so clearing does not
// make an unreadable record writable.
void LocalStore::clear() { mData->obj = Json::object(); }

bool LocalStore::flush() {
    const std::string p = path();
    // Both refusals come before any disk work, so a barred record does not even create the folder.
    if (!mData->untouchable.empty()) {
        Log::error("LocalStore", "Not saved: the record " + p + " could not be read when the game started (" +
                                     mData->untouchable + ") and is left as it is.");
        return false;
    }
    if (!mData->heldElsewhere.empty()) {
        Log::error("LocalStore", "Not saved: another copy of the game keeps its progress in " + dataDir() +
                                     " while it runs.");
        return false;
    }
    std::string why;
    // Resolved afresh, as the links may have changed since opening. A failure is reported only
    // further down, where `why` still holds its cause.
    auto target = store::resolveLinks(p, why);
    std::error_code ec;
    fs::create_directories(dataDir(), ec);
    // An error matters only if the folder is really not there afterwards. The second error
    // variable keeps that check from overwriting the cause to be logged.
    if (std::error_code e2; ec && !fs::is_directory(dataDir(), e2)) {
        // The folder's own cause (a read-only disk), not the missing file that follows from it.
        Log::error("LocalStore", "Could not save " + p + ": the folder " + dataDir() + " cannot be made (" +
                                     ec.message() + ").");
        return false;
    }
    // Through a symbolic link the file it names is replaced, so the link keeps working.
    if (!target || !store::replaceFile(*target, store::writeRecord(mData->obj), why)) {
        Log::error("LocalStore", "Could not save " + p + ": " + why + ".");
        return false;
    }
    return true;
}

}  // namespace rt
