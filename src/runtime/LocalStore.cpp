#include "runtime/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/Log.h"

namespace rt {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {
std::string gDataDir;

bool isInt32(const Json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    auto i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

struct LocalStore::Data {
    Json obj = Json::object();
};

void LocalStore::setDataDir(std::string dir) { gDataDir = std::move(dir); }

std::string LocalStore::defaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "tobo-towers").string();
    if (const char* h = std::getenv("HOME"); h && *h) return (fs::path(h) / ".local/share/tobo-towers").string();
    return "tobo-towers-data";
}

std::string LocalStore::dataDir() { return gDataDir.empty() ? defaultDataDir() : gDataDir; }

LocalStore::LocalStore(std::string name) : mName(std::move(name)), mData(std::make_unique<Data>()) {}
LocalStore::~LocalStore() = default;

std::string LocalStore::path() const { return (fs::path(dataDir()) / (mName + ".json")).string(); }

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name) {
    std::shared_ptr<LocalStore> s(new LocalStore(name));
    std::string p = s->path();
    std::error_code ec;
    if (!fs::exists(p, ec)) return s;
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    Json parsed = Json::parse(ss.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        std::string aside = p + ".corrupt-" + stamp();
        for (int n = 1; fs::exists(aside, ec); ++n) aside = p + ".corrupt-" + stamp() + "-" + std::to_string(n);
        fs::rename(p, aside, ec);
        Log::error("LocalStore", "The saved record " + p + " could not be read; it was kept as " + aside +
                                     " and the game starts from defaults.");
        return s;
    }
    s->mData->obj = std::move(parsed);
    return s;
}

bool LocalStore::has(const std::string& key) const { return mData->obj.contains(key); }

std::optional<bool> LocalStore::getBool(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<int> LocalStore::getInt(const std::string& key) const {
    auto it = mData->obj.find(key);
    if (it == mData->obj.end() || !isInt32(*it)) return std::nullopt;
    return static_cast<int>(it->get<std::int64_t>());
}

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

void LocalStore::setBool(const std::string& key, bool v) { mData->obj[key] = v; }
void LocalStore::setInt(const std::string& key, int v) { mData->obj[key] = v; }
void LocalStore::setIntArray(const std::string& key, const std::vector<int>& v) { mData->obj[key] = v; }
void LocalStore::remove(const std::string& key) { mData->obj.erase(key); }
void LocalStore::clear() { mData->obj = Json::object(); }

bool LocalStore::flush() {
    std::string p = path();
    std::error_code ec;
    fs::create_directories(dataDir(), ec);
    std::string tmp = p + ".tmp";
    std::string text = mData->obj.dump(2) + "\n";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    std::string why = ok ? "" : std::strerror(errno);
    for (std::size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            why = std::strerror(errno);
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (fd >= 0) ::close(fd);
    if (ok && std::rename(tmp.c_str(), p.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok) {
        // Make the rename itself durable.
        int dfd = ::open(dataDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    } else {
        ::unlink(tmp.c_str());
        Log::error("LocalStore", "Could not save " + p + ": " + why + ".");
    }
    return ok;
}

}  // namespace rt
