#include "easysoap/SOAPParse.h"

#include "easysoap/SOAPException.h"

#include <cerrno>
#include <cstring>
#include <expat.h>
#include <random>
#include <sys/random.h>

BEGIN_EASYSOAP_NAMESPACE

// ---- XMLParser -------------------------------------------------------------------------

namespace {
// One finished parser kept per thread and reset for the next document: making a parser
// costs more than parsing a small envelope.
struct SpareParser {
    XML_Parser parser = nullptr;
    ~SpareParser()
    {
        if (parser)
            XML_ParserFree(parser);
    }
};
thread_local SpareParser t_spare;

// expat salts its hash tables against collision flooding and, left to itself, draws a new
// salt from the kernel for every document, a reset parser's included. One random salt per
// process, drawn once, keeps the protection without a system call per document.
unsigned long ProcessHashSalt()
{
    static const unsigned long salt = [] {
        unsigned long value = 0;
        while (value == 0) { // 0 would mean "no salt set" to expat
            ssize_t got = getrandom(&value, sizeof value, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got != static_cast<ssize_t>(sizeof value)) {
                std::random_device device;
                value = (static_cast<unsigned long>(device()) << 32) ^ device();
            }
        }
        return value;
    }();
    return salt;
}
} // namespace

XMLParser::XMLParser() = default;
XMLParser::~XMLParser()
{
    FreeParser();
}

void XMLParser::FreeParser()
{
    if (m_parser) {
        if (!t_spare.parser)
            t_spare.parser = static_cast<XML_Parser>(m_parser);
        else
            XML_ParserFree(static_cast<XML_Parser>(m_parser));
    }
    m_parser = nullptr;
}

void XMLParser::InitParser(const char* encoding)
{
    FreeParser();
    m_abort.clear();
    // A reset parser keeps its namespace processing and separator; its handlers are set anew.
    XML_Parser parser = t_spare.parser;
    t_spare.parser = nullptr;
    if (parser && !XML_ParserReset(parser, encoding)) {
        XML_ParserFree(parser);
        parser = nullptr;
    }
    if (!parser)
        parser = XML_ParserCreateNS(encoding, '#');
    if (!parser)
        throw SOAPMemoryException();
    XML_SetHashSalt(parser, ProcessHashSalt());
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &StartElementHandler, &EndElementHandler);
    XML_SetCharacterDataHandler(parser, &CharacterDataHandler);
    XML_SetNamespaceDeclHandler(parser, &StartNamespaceHandler, &EndNamespaceHandler);
    m_parser = parser;
}

void* XMLParser::GetParseBuffer(int size)
{
    void* buffer = XML_GetBuffer(static_cast<XML_Parser>(m_parser), size);
    if (!buffer)
        throw SOAPMemoryException();
    return buffer;
}

bool XMLParser::ParseBuffer(int len, bool isFinal)
{
    return XML_ParseBuffer(static_cast<XML_Parser>(m_parser), len, isFinal) == XML_STATUS_OK;
}

const char* XMLParser::GetErrorMessage() const
{
    const char* text = XML_ErrorString(XML_GetErrorCode(static_cast<XML_Parser>(m_parser)));
    return text ? text : "unknown error";
}

void XMLParser::Abort(const std::string& message)
{
    if (m_abort.empty())
        m_abort = message.empty() ? std::string("aborted") : message;
    XML_StopParser(static_cast<XML_Parser>(m_parser), XML_FALSE);
}

// Callbacks run inside expat's C code: nothing may be thrown through it.
#define XMLPARSER_GUARD(call)                                                                                          \
    auto* self = static_cast<XMLParser*>(userData);                                                                    \
    if (self->Aborted())                                                                                               \
        return;                                                                                                        \
    try {                                                                                                              \
        call;                                                                                                          \
    } catch (const SOAPException& e) {                                                                                 \
        self->Abort(e.What().Str() ? e.What().Str() : "");                                                             \
    } catch (const std::exception& e) {                                                                                \
        self->Abort(e.what());                                                                                         \
    } catch (...) {                                                                                                    \
        self->Abort("unknown error");                                                                                  \
    }

void XMLParser::StartElementHandler(void* userData, const char* name, const char** attrs)
{
    XMLPARSER_GUARD(self->startElement(name, attrs))
}
void XMLParser::EndElementHandler(void* userData, const char* name)
{
    XMLPARSER_GUARD(self->endElement(name))
}
void XMLParser::CharacterDataHandler(void* userData, const char* str, int len)
{
    XMLPARSER_GUARD(self->characterData(str, len))
}
void XMLParser::StartNamespaceHandler(void* userData, const char* prefix, const char* uri)
{
    XMLPARSER_GUARD(self->startNamespace(prefix, uri))
}
void XMLParser::EndNamespaceHandler(void* userData, const char* prefix){XMLPARSER_GUARD(self->endNamespace(prefix))}

// ---- SOAPParser ------------------------------------------------------------------------

SOAPParser::SOAPParser() = default;
SOAPParser::~SOAPParser() = default;

SOAPEnvelope& SOAPParser::Parse(SOAPEnvelope& env, SOAPTransport& trans)
{
    const char* contentType = trans.GetContentType();
    if (contentType && std::strcmp(contentType, "text/xml") != 0)
        throw SOAPException("Unexpected content type, only support text/xml: %s", contentType);

    InitParser(trans.GetCharset());
    m_env = &env;
    m_stack.clear();
    m_hasChild.clear();
    m_ns.clear();
    m_text.clear();
    m_depth = 0;
    m_bodyChildren = 0;

    for (;;) {
        char* buffer = static_cast<char*>(GetParseBuffer(1024));
        size_t n = trans.Read(buffer, 1024);
        if (!ParseBuffer(static_cast<int>(n), n == 0)) {
            m_stack.clear();
            std::string message =
                Aborted() ? AbortMessage() : std::string("Error while parsing SOAP XML payload: ") + GetErrorMessage();
            FreeParser();
            throw SOAPException(SOAPString(message.c_str()));
        }
        if (n == 0)
            break;
    }
    FreeParser();
    m_env = nullptr;
    return env;
}

const char* SOAPParser::LookupPrefix(std::string_view prefix) const
{
    for (auto it = m_ns.rbegin(); it != m_ns.rend(); ++it)
        if (it->first == prefix)
            return it->second.c_str();
    return nullptr;
}

SOAPQName SOAPParser::Expand(const char* name) const
{
    // Local names cannot hold '#', so the last one separates: a URI may contain '#' itself.
    const char* sep = std::strrchr(name, '#');
    if (!sep)
        return SOAPQName(name);
    std::string ns(name, static_cast<size_t>(sep - name));
    return SOAPQName(sep + 1, ns.c_str());
}

void SOAPParser::SetAttributes(SOAPParameter& param, const char** attrs)
{
    for (; attrs && attrs[0]; attrs += 2) {
        const char* value = attrs[1];
        SOAPQName& slot = param.AddAttribute(Expand(attrs[0]));
        const char* colon = std::strchr(value, ':');
        const char* uri = colon ? LookupPrefix(std::string_view(value, static_cast<size_t>(colon - value))) : nullptr;
        if (uri)
            slot.Set(colon + 1, uri);
        else
            slot = value;
    }
}

void SOAPParser::startElement(const char* name, const char** attrs)
{
    m_text.clear();
    size_t depth = ++m_depth;
    if (depth > MaxDepth) {
        Abort("Error while parsing SOAP XML payload: elements nested too deeply");
        return;
    }
    SOAPQName qname = Expand(name);
    if (depth == 1) {
        if (qname != SOAPEnv::Envelope) {
            SOAPException e("Unknown SOAP response tag: %s", name);
            Abort(e.What().Str());
        }
        return;
    }
    if (depth == 2) {
        if (qname == SOAPEnv::Header) {
            m_section = Section::Header;
        } else if (qname == SOAPEnv::Body) {
            m_section = Section::Body;
            m_bodyChildren = 0;
            m_env->GetBody().SetIsFault(false);
        } else {
            SOAPException e("Unknown tag in SOAP Envelope: %s", name);
            Abort(e.What().Str());
        }
        return;
    }

    SOAPParameter* param = nullptr;
    if (depth == 3 && m_section == Section::Header) {
        param = &m_env->GetHeader().AddHeader();
        param->SetName(std::move(qname));
    } else if (depth == 3) {
        bool notRoot = false;
        for (const char** a = attrs; a && a[0]; a += 2)
            if (Expand(a[0]) == SOAPEnc::root && std::strcmp(a[1], "0") == 0)
                notRoot = true;
        SOAPBody& body = m_env->GetBody();
        if (!notRoot && m_bodyChildren++ == 0) {
            if (qname == SOAPEnv::Fault) {
                body.GetFault() = SOAPFault();
                body.SetIsFault(true);
                param = &body.GetFault();
            } else {
                body.GetMethod() = SOAPMethod();
                body.GetMethod().SetName(std::move(qname));
                param = &body.GetMethod();
            }
        } else {
            param = &body.AddParameter();
            param->SetName(std::move(qname));
        }
    } else {
        SOAPParameter* parent = m_stack.back();
        if (!m_hasChild.back()) {
            m_hasChild.back() = true;
            parent->GetStringRef() = ""; // an element with children keeps no text of its own
        }
        param = &parent->AddParameter(std::move(qname));
    }
    SetAttributes(*param, attrs);
    m_stack.push_back(param);
    m_hasChild.push_back(false);
}

void SOAPParser::endElement(const char*)
{
    size_t depth = m_depth--;
    if (depth >= 3 && !m_stack.empty()) {
        if (!m_hasChild.back())
            m_stack.back()->GetStringRef().Adopt(std::move(m_text));
        m_stack.pop_back();
        m_hasChild.pop_back();
    }
    m_text.clear();
}

void SOAPParser::characterData(const char* str, int len)
{
    if (!m_stack.empty() && !m_hasChild.back())
        m_text.append(str, static_cast<size_t>(len));
}

void SOAPParser::startNamespace(const char* prefix, const char* uri)
{
    m_ns.emplace_back(prefix ? prefix : "", uri ? uri : "");
}

void SOAPParser::endNamespace(const char* prefix)
{
    std::string p = prefix ? prefix : "";
    for (auto it = m_ns.rbegin(); it != m_ns.rend(); ++it) {
        if (it->first == p) {
            m_ns.erase(std::next(it).base());
            return;
        }
    }
}

END_EASYSOAP_NAMESPACE
