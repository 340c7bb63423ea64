#pragma once
// Dispatch ids of the programmer engine's members and numbers of its notices,
// generated from EngineMembers.def and EngineNoticeList.def. Kept as named
// enums so logs, the recording fake and tests can name every call.

#include <QString>

enum class DispId : int {
#define ENGINE_MEMBER(Name, Id) Name = Id,
#include "EngineMembers.def"
};

enum class NoticeId : int {
#define ENGINE_NOTICE(Name, Id, ...) Name = Id,
#include "EngineNoticeList.def"
};

// Name of a member or notice as the engine spells it; "DispId(999)" or
// "Notice(999)" for a number that is none of them.
QString dispIdName(DispId id);
QString noticeName(NoticeId id);
