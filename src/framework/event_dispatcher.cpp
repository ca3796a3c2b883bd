/*
 * Keeps handler lists by event id in separate tables for permanent and one-shot handlers, with and
 * without parameters. The add, remove and raise templates do the work, and the overloads pick the
 * table. Removing the last handler also drops the id's entry.
 */
#include "framework/event_dispatcher.h"

namespace ironlane {
namespace {

template <class Table, class Entry>
void add(Table& table, int id, Entry handler) {
    // For a new id this puts in a null pointer, so the list itself is made on first use.
    auto& list = table[id];
    if (!list) list = std::make_shared<typename Table::mapped_type::element_type>();
    // A duplicate is logged and dropped, so one table calls a handler once per raise however often
    // it was added.
    if (list->contains(handler)) return Log::error("多次添加事件:{}", id);
    list->add(std::move(handler));
}

template <class Table, class Entry>
void remove(Table& table, int id, const Entry& handler) {
    const auto entry = table.find(id);
    if (entry == table.end()) return;
    entry->second->remove(handler);
    if (entry->second->empty()) table.erase(entry);
}

enum class Raise { Permanent, Once };

template <class Table, class... Args>
void raise(Raise kind, Table& table, int id, const Args&... args) {
    const auto entry = table.find(id);
    if (entry == table.end()) return;
    // This copy keeps the list alive during the calls: the erase below, or a handler that removes
    // the last entry, drops the table's own pointer.
    const auto list = entry->second;
    // Erased before the calls, so a one-shot handler that adds itself again lands in a new list
    // and waits for the next raise.
    if (kind == Raise::Once) table.erase(entry);
    list->callAsListed(args...);
}

}  // namespace

void EventDispatcher::AddListener(int evtType, EventAction handler) {
    add(eventHandlers, evtType, std::move(handler));
}

void EventDispatcher::AddListener(int evtType, Action handler) {
    add(eventNoParaHandlers, evtType, std::move(handler));
}

void EventDispatcher::AddListenerOnce(int evtType, EventAction handler) {
    add(eventOnceHandlers, evtType, std::move(handler));
}

void EventDispatcher::AddListenerOnce(int evtType, Action handler) {
    add(eventOnceNoParaHandlers, evtType, std::move(handler));
}

void EventDispatcher::RemoveListener(int evtType, const EventAction& handler) {
    // The caller doesn't say how the handler was added, so both tables are tried; a miss does
    // nothing.
    remove(eventHandlers, evtType, handler);
    remove(eventOnceHandlers, evtType, handler);
}

void EventDispatcher::RemoveListener(int evtType, const Action& handler) {
    remove(eventNoParaHandlers, evtType, handler);
    remove(eventOnceNoParaHandlers, evtType, handler);
}

void EventDispatcher::DispatchEvent(int evtId, const std::any& parameter) {
    // The id is passed twice: first as the key, then as the handler's first argument.
    raise(Raise::Permanent, eventHandlers, evtId, evtId, parameter);
    raise(Raise::Permanent, eventNoParaHandlers, evtId);
    raise(Raise::Once, eventOnceHandlers, evtId, evtId, parameter);
    raise(Raise::Once, eventOnceNoParaHandlers, evtId);
}

void EventDispatcher::Clear() {
    eventHandlers.clear();
    eventOnceHandlers.clear();
}

}  // namespace ironlane
