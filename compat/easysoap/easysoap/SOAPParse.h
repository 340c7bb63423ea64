#pragma once

#include "SOAPEnvelope.h"
#include "SOAPTransport.h"
#include "XMLParser.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

BEGIN_EASYSOAP_NAMESPACE

namespace detail {
struct ParseState;
struct ParseNamespace;
} // namespace detail

class EASYSOAP_EXPORT SOAPParser : protected XMLParser {
public:
    SOAPParser();
    ~SOAPParser() override;
    // Fills env from what the transport reads; throws SOAPException on any error.
    SOAPEnvelope& Parse(SOAPEnvelope& env, SOAPTransport& trans);
    // Nesting deeper than this is refused, so that hostile input cannot exhaust the stack.
    static const size_t MaxDepth = 512;

protected:
    void startElement(const char* name, const char** attrs) override;
    void endElement(const char* name) override;
    void characterData(const char* str, int len) override;
    void startNamespace(const char* prefix, const char* uri) override;
    void endNamespace(const char* prefix) override;

private:
    enum class Section { None, Header, Body };
    void SetAttributes(SOAPParameter& param, const char** attrs);
    void Expand(const char* name, SOAPQName& qname) const;
    const detail::ParseNamespace* FindPrefix(std::string_view prefix) const;
    SOAPString NamespaceText(std::string_view uri) const;

    SOAPEnvelope* m_env = nullptr;
    detail::ParseState* m_state = nullptr; // open parameters, namespaces in scope, text
    size_t m_depth = 0;
    size_t m_bodyChildren = 0;
    Section m_section = Section::None;
};

END_EASYSOAP_NAMESPACE
