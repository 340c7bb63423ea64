#include "easysoap/XMLComposer.h"

#include "easysoap/SOAPException.h"

#include <atomic>
#include <cstring>

BEGIN_EASYSOAP_NAMESPACE

namespace {
std::atomic<bool> g_addWhiteSpace{false};
}

XMLComposer::XMLComposer() = default;
XMLComposer::~XMLComposer() = default;

void XMLComposer::SetAddWhiteSpace(bool ws)
{
    g_addWhiteSpace = ws;
}

bool XMLComposer::GetAddWhiteSpace()
{
    return g_addWhiteSpace;
}

void XMLComposer::Reset(bool addDecl)
{
    m_buffer.clear();
    m_scopes.clear();
    m_tags.clear();
    m_inStart = false;
    m_inPI = false;
    m_gensym = 0;
    if (addDecl) {
        m_buffer = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        if (g_addWhiteSpace)
            m_buffer += "\r\n";
    }
}

const char* XMLComposer::GetBytes()
{
    return m_buffer.c_str();
}
unsigned int XMLComposer::GetLength()
{
    return static_cast<unsigned int>(m_buffer.size());
}

void XMLComposer::StartPI(const char* name)
{
    EndStart();
    m_buffer += "<?";
    m_buffer += name ? name : "";
    m_inPI = true;
    m_inStart = true;
}

void XMLComposer::EndPI()
{
    m_buffer += "?>";
    if (g_addWhiteSpace)
        m_buffer += "\r\n";
    m_inPI = false;
    m_inStart = false;
}

void XMLComposer::EndStart()
{
    if (m_inStart && !m_inPI) {
        m_buffer += '>';
        if (g_addWhiteSpace)
            m_buffer += "\r\n";
        m_inStart = false;
    }
}

void XMLComposer::AttrSeparator()
{
    m_buffer += g_addWhiteSpace ? "\r\n\t" : " ";
}

void XMLComposer::WriteEscaped(const char* val)
{
    if (!val)
        return;
    for (;;) {
        size_t plain = std::strcspn(val, "&<>'\"\r");
        m_buffer.append(val, plain);
        val += plain;
        switch (*val) {
        case '\0': return;
        case '&': m_buffer += "&amp;"; break;
        case '<': m_buffer += "&lt;"; break;
        case '>': m_buffer += "&gt;"; break;
        case '\'': m_buffer += "&apos;"; break;
        case '"': m_buffer += "&quot;"; break;
        default: m_buffer += "&#xd;"; break;
        }
        ++val;
    }
}

const std::string* XMLComposer::FindPrefix(const char* ns) const
{
    for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it)
        if (it->ns == ns)
            return &it->prefix;
    return nullptr;
}

std::string XMLComposer::DeclarePrefix(const char* ns, const char* hint, bool& added)
{
    static const char* const xmlNamespace = "http://www.w3.org/XML/1998/namespace";
    if (std::strcmp(ns, xmlNamespace) == 0) { // bound by XML itself; must never be redeclared
        added = false;
        return "xml";
    }
    if (const std::string* p = FindPrefix(ns)) {
        added = false;
        return *p;
    }
    std::string prefix = hint ? std::string(hint) : "ns" + std::to_string(++m_gensym);
    m_scopes.push_back(Scope{prefix, ns, m_tags.size()});
    added = true;
    return prefix;
}

void XMLComposer::StartTag(const char* tag)
{
    EndStart();
    m_buffer += '<';
    m_buffer += tag ? tag : "";
    m_tags.emplace_back(tag ? tag : "");
    m_inStart = true;
}

void XMLComposer::StartTag(const SOAPQName& tag, const char* prefix)
{
    EndStart();
    const char* local = tag.GetName().Str() ? tag.GetName().Str() : "";
    if (tag.GetNamespace().IsEmpty()) {
        StartTag(local);
        return;
    }
    m_tags.emplace_back(); // the declaration belongs to the element being opened
    bool added;
    std::string p = DeclarePrefix(tag.GetNamespace().Str(), prefix, added);
    std::string name = p + ":" + local;
    m_tags.back() = name;
    m_buffer += '<';
    m_buffer += name;
    m_inStart = true;
    if (added) {
        AttrSeparator();
        m_buffer += "xmlns:" + p + "=\"";
        WriteEscaped(tag.GetNamespace().Str());
        m_buffer += '"';
    }
}

void XMLComposer::AddAttr(const char* attr, const char* value)
{
    if (!m_inStart)
        throw SOAPException("XML serialization error.  Adding attribute when not in start tag.");
    AttrSeparator();
    m_buffer += attr ? attr : "";
    m_buffer += "=\"";
    WriteEscaped(value);
    m_buffer += '"';
}

void XMLComposer::AddAttr(const SOAPQName& attr, const char* value)
{
    if (!m_inStart)
        throw SOAPException("XML serialization error.  Adding attribute when not in start tag.");
    const char* local = attr.GetName().Str() ? attr.GetName().Str() : "";
    if (attr.GetNamespace().IsEmpty()) {
        AddAttr(local, value);
        return;
    }
    bool added;
    std::string p = DeclarePrefix(attr.GetNamespace().Str(), nullptr, added);
    AddAttr((p + ":" + local).c_str(), value);
    if (added) {
        AttrSeparator();
        m_buffer += "xmlns:" + p + "=\"";
        WriteEscaped(attr.GetNamespace().Str());
        m_buffer += '"';
    }
}

void XMLComposer::AddAttr(const SOAPQName& attr, const SOAPQName& value)
{
    if (!m_inStart)
        throw SOAPException("XML serialization error.  Adding attribute when not in start tag.");
    std::vector<std::pair<std::string, std::string>> decls;
    std::string name = attr.GetName().Str() ? attr.GetName().Str() : "";
    if (!attr.GetNamespace().IsEmpty()) {
        bool added;
        std::string p = DeclarePrefix(attr.GetNamespace().Str(), nullptr, added);
        if (added)
            decls.emplace_back(p, attr.GetNamespace().Str());
        name = p + ":" + name;
    }
    AttrSeparator();
    m_buffer += name + "=\"";
    const char* vlocal = value.GetName().Str() ? value.GetName().Str() : "";
    if (value.GetNamespace().IsEmpty()) {
        // Escaped all the same: a value read from outside must not turn into markup.
        WriteEscaped(vlocal);
    } else {
        bool added;
        std::string p = DeclarePrefix(value.GetNamespace().Str(), nullptr, added);
        if (added)
            decls.emplace_back(p, value.GetNamespace().Str());
        m_buffer += p + ":" + vlocal;
    }
    m_buffer += '"';
    for (auto& [prefix, ns] : decls) {
        AttrSeparator();
        m_buffer += "xmlns:" + prefix + "=\"";
        WriteEscaped(ns.c_str());
        m_buffer += '"';
    }
}

void XMLComposer::AddXMLNS(const char* prefix, const char* ns)
{
    if (!m_inStart)
        throw SOAPException("XML serialization error.  Adding attribute when not in start tag.");
    AttrSeparator();
    m_buffer += prefix ? std::string("xmlns:") + prefix : std::string("xmlns");
    m_buffer += "=\"";
    WriteEscaped(ns);
    m_buffer += '"';
    m_scopes.push_back(Scope{prefix ? prefix : "", ns ? ns : "", m_tags.size()});
}

void XMLComposer::EndTag(const char* tag)
{
    if (m_inStart) {
        m_buffer += "/>";
        m_inStart = false;
    } else {
        m_buffer += "</";
        m_buffer += tag ? tag : "";
        m_buffer += '>';
    }
    if (g_addWhiteSpace)
        m_buffer += "\r\n";
    if (!m_tags.empty())
        m_tags.pop_back();
    while (!m_scopes.empty() && m_scopes.back().level > m_tags.size())
        m_scopes.pop_back();
}

void XMLComposer::EndTag(const SOAPQName& tag)
{
    const char* local = tag.GetName().Str() ? tag.GetName().Str() : "";
    if (tag.GetNamespace().IsEmpty()) {
        EndTag(local);
        return;
    }
    const std::string* p = FindPrefix(tag.GetNamespace().Str());
    if (!p)
        throw SOAPException("EndTag: Could not find tag for namespace: %s", tag.GetNamespace().Str());
    EndTag((*p + ":" + local).c_str());
}

void XMLComposer::WriteValue(const char* val)
{
    EndStart();
    WriteEscaped(val);
}

END_EASYSOAP_NAMESPACE
