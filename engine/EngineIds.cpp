#include "EngineIds.h"

// Each entry of a table becomes a case. A name or id given twice stops the
// build here: the enum rejects the name, the switch the value.
#define ENGINE_MEMBER(Name, Id)                                                                                        \
    case DispId::Name: return QStringLiteral(#Name);

QString dispIdName(DispId id)
{
    switch (id) {
#include "EngineMembers.def"
    }
    return QStringLiteral("DispId(%1)").arg(int(id));
}

#define ENGINE_NOTICE(Name, Id, ...)                                                                                   \
    case NoticeId::Name: return QStringLiteral(#Name);

QString noticeName(NoticeId id)
{
    switch (id) {
#include "EngineNoticeList.def"
    }
    return QStringLiteral("Notice(%1)").arg(int(id));
}
