#pragma once

#include "SOAPQName.h"

#include <string>
#include <vector>

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT XMLComposer {
public:
    XMLComposer();
    virtual ~XMLComposer();
    XMLComposer(const XMLComposer&) = delete;
    XMLComposer& operator=(const XMLComposer&) = delete;

    void Reset(bool addDecl = false);
    const char* GetBytes();
    unsigned int GetLength();

    void StartPI(const char* name);
    void EndPI();
    void StartTag(const char* tag);
    void StartTag(const SOAPQName& tag, const char* prefix = nullptr);
    void AddAttr(const char* attr, const char* value);
    void AddAttr(const SOAPQName& attr, const char* value);
    void AddAttr(const SOAPQName& attr, const SOAPQName& value);
    void AddXMLNS(const char* prefix, const char* ns);
    void EndTag(const char* tag);
    void EndTag(const SOAPQName& tag);
    void WriteValue(const char* val);
    static void SetAddWhiteSpace(bool ws = true);
    static bool GetAddWhiteSpace();

private:
    struct Scope {
        std::string prefix;
        std::string ns;
        size_t level;
    };
    void EndStart();
    void WriteEscaped(const char* val);
    void AttrSeparator();
    // Prefix in scope for ns, or a new declaration (hint or nsN) recorded for the open element.
    const std::string* FindPrefix(const char* ns) const;
    std::string DeclarePrefix(const char* ns, const char* hint, bool& added);

    std::string m_buffer;
    std::vector<Scope> m_scopes;
    std::vector<std::string> m_tags;
    bool m_inStart = false;
    bool m_inPI = false;
    unsigned int m_gensym = 0;
};

END_EASYSOAP_NAMESPACE
