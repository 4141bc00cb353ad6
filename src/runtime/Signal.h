#pragma once
// Signals and connections: how objects of the game hear about clicks, ticks and ends.
//
// A Connection cuts its link when it is destroyed, so a handler can never be called after its
// owner is gone. Emitting works on a snapshot: a slot connected during an emit waits for the
// next one, a slot disconnected during an emit is skipped, and the signal itself may be destroyed
// by one of its handlers without harm.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

namespace detail {
struct SlotBase {
    bool connected = true;
    virtual ~SlotBase() = default;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : mSlot(std::move(slot)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : mSlot(std::move(o.mSlot)) { o.mSlot.reset(); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            mSlot = std::move(o.mSlot);
            o.mSlot.reset();
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto s = mSlot.lock()) s->connected = false;
        mSlot.reset();
    }
    bool connected() const {
        auto s = mSlot.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<detail::SlotBase> mSlot;
};

// The connections an object holds; clear() is its removeAllEventListeners.
class Connections {
public:
    void add(Connection c) { mList.push_back(std::move(c)); }
    Connections& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void clear() { mList.clear(); }
    std::size_t size() const { return mList.size(); }

private:
    std::vector<Connection> mList;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection connect(Handler h) {
        prune();
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(h);
        mSlots.push_back(slot);
        return Connection(slot);
    }

    // Calls every handler connected before this call. Safe against handlers that destroy the
    // signal's owner: nothing of `this` is touched once the snapshot is taken.
    void emit(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot = mSlots;
        for (auto& s : snapshot)
            if (s->connected) s->fn(args...);
    }

    bool empty() const {
        for (auto& s : mSlots)
            if (s->connected) return false;
        return true;
    }
    void disconnectAll() {
        for (auto& s : mSlots) s->connected = false;
        mSlots.clear();
    }

private:
    struct Slot : detail::SlotBase {
        Handler fn;
    };
    void prune() {
        std::erase_if(mSlots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> mSlots;
};

}  // namespace rt
