#pragma once

#include <cstdint>
#include <span>

namespace widesheet {

// The control's registered identity and its member numbers, as hosts that
// bind by number know them.
struct ClassIdentity {
    const char* progId;
    const char* classId;
    const char* dispatchInterface;
    const char* eventInterface;
};

enum class MemberKind { Property, Method, Variable, Event };

struct DispatchEntry {
    std::int32_t number;
    const char* member;
    MemberKind kind;
    const char* help; // the one-line description a property browser shows
};

extern const char* const TypeLibraryName; // "widesheetlib", version 1.0
const ClassIdentity& WideSheetIdentity();
const ClassIdentity& WideSheetButtonIdentity();

std::span<const DispatchEntry> WideSheetDispatchTable();
std::span<const DispatchEntry> WideSheetButtonDispatchTable();
// The library's classes that only a grid creates: a button column
// (_clsButton), a lookup entry (clsLookup) and the pop-up list's relay (list).
std::span<const DispatchEntry> ClsButtonDispatchTable();
std::span<const DispatchEntry> ClsLookupDispatchTable();
std::span<const DispatchEntry> ListRelayDispatchTable();

// The member a number stands for; nullptr when none.
const char* memberOf(std::span<const DispatchEntry> table, std::int32_t number, MemberKind kind);

} // namespace widesheet
