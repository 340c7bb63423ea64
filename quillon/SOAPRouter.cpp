#include "SOAPRouter.h"

#include "SOAPRouterThread.h"
#include "SOAPWinMSGText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace EasySoap;

namespace {
// Guards _instance and every reference count, creation included.
std::mutex g_instanceMutex;

const SOAPQName& MethodHeader()
{
    static const SOAPQName name("Method", namespaceURI_SOAPTypes);
    return name;
}
const SOAPQName& BlockingHeader()
{
    static const SOAPQName name("Blocking", namespaceURI_SOAPTypes);
    return name;
}

// Composes into one buffer per thread; the text is copied out before anything else runs.
BSTR ComposeText(const SOAPEnvelope& envelope)
{
    thread_local XMLComposer composer;
    envelope.WriteSOAPPacket(composer);
    return MakeEnvelopeText(composer.GetBytes(), composer.GetLength());
}

// The envelope a method is routed in: the method in the body and the routing headers,
// "Method" (its name) and "Blocking". Composed as that envelope would be, without copying
// the method into one.
BSTR ComposeRoutedText(const SOAPMethod& method, bool bBlocking)
{
    thread_local XMLComposer composer;
    composer.Reset();
    composer.StartTag(SOAPEnv::Envelope, "E");
    composer.AddXMLNS("A", SOAPEnc::base);
    composer.AddXMLNS("s", XMLSchema2001::xsi);
    composer.AddXMLNS("y", XMLSchema2001::xsd);
    composer.AddAttr(SOAPEnv::encodingStyle, SOAPEnc::base);
    composer.StartTag(SOAPEnv::Header);
    const char* szName = method.GetName().GetName().Str();
    if (szName) {
        // What the header parameter writes: its name, its one attribute (the type), its text.
        composer.StartTag(MethodHeader());
        composer.AddAttr(XMLSchema2001::type, XMLSchema2001::string);
        composer.WriteValue(szName);
        composer.EndTag(MethodHeader());
    } else {
        SOAPParameter name; // a null name is written with its nil attribute, in the map's order
        name.SetName(MethodHeader());
        name << method.GetName().GetName();
        name.SetType(XMLSchema2001::string);
        name.WriteSOAPPacket(composer);
    }
    composer.StartTag(BlockingHeader());
    composer.AddAttr(XMLSchema2001::type, XMLSchema2001::boolean);
    composer.WriteValue(bBlocking ? "true" : "false");
    composer.EndTag(BlockingHeader());
    composer.EndTag(SOAPEnv::Header);
    composer.StartTag(SOAPEnv::Body);
    if (!method.GetName().GetName().IsEmpty())
        method.SOAPMethod::WriteSOAPPacket(composer); // as the body's own copy would write it
    composer.EndTag(SOAPEnv::Body);
    composer.EndTag(SOAPEnv::Envelope);
    return MakeEnvelopeText(composer.GetBytes(), composer.GetLength());
}

// Reads a text in place, up to its end or a NUL, as the receiving transport does.
class TextReader : public SOAPTransport {
public:
    TextReader(const char* text, size_t length)
        : m_text(text, length)
    { }
    const char* GetCharset() const override { return "UTF-8"; }
    const char* GetContentType() const override { return "text/xml"; }
    size_t Read(char* buffer, size_t buffsize) override
    {
        size_t count = std::min(buffsize, m_text.size());
        if (const void* nul = std::memchr(m_text.data(), '\0', count))
            count = static_cast<size_t>(static_cast<const char*>(nul) - m_text.data());
        std::memcpy(buffer, m_text.data(), count);
        m_text.remove_prefix(count);
        return count;
    }
    size_t Write(const SOAPMethod&, const char*, size_t) override { return 0; }

private:
    std::string_view m_text;
};

// A text owned until it is handed to a receiver.
class EnvelopeText {
public:
    EnvelopeText() = default;
    explicit EnvelopeText(BSTR text)
        : m_text(text)
    { }
    EnvelopeText(const EnvelopeText&) = delete;
    EnvelopeText& operator=(const EnvelopeText&) = delete;
    ~EnvelopeText() { ::SysFreeString(m_text); }
    bool IsEmpty() const { return m_text == nullptr; }
    BSTR Get() const { return m_text; }
    void Reset(BSTR text)
    {
        ::SysFreeString(m_text);
        m_text = text;
    }
    // The last receiver gets the text itself, every one before it a copy.
    BSTR HandOn(bool bLast)
    {
        if (!bLast)
            return MakeEnvelopeText(m_text, ::SysStringByteLen(m_text));
        BSTR text = m_text;
        m_text = nullptr;
        return text;
    }

private:
    BSTR m_text = nullptr;
};

// ---- Plain trees ----
// A tree whose names, namespaces and texts are plain ASCII of the kinds below passes through
// XML unchanged and always composes to well-formed text. So a blocking sender, which reads
// the answer as it would arrive over the wire (composed and parsed back), gets such an
// answer built straight from the tree the window filled, and a routed method of that kind
// needs no reading on the router thread. Any other tree still goes through XML, with its
// faults and parse errors.

// The length of a name as the composer writes it and the parser accepts it without a
// prefix of its own; 0 for any other name.
size_t PlainNameLength(const char* name)
{
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!name || !letter(*name))
        return 0;
    const char* p = name + 1;
    for (; *p; ++p)
        if (!letter(*p) && !(*p >= '0' && *p <= '9') && *p != '-' && *p != '.')
            return 0;
    size_t length = static_cast<size_t>(p - name);
    return std::string_view(name, length) == "xmlns" ? 0 : length;
}

bool IsPlainName(const SOAPString& name)
{
    return PlainNameLength(name.Str()) != 0;
}

// What each byte is to a plain text: printable ASCII anywhere; tab, line feed and carriage
// return only in element text, where they survive (an attribute value would have them
// normalised); a colon and the characters XML escapes told apart, for attribute values.
enum : unsigned char { kAttributeText = 1, kElementText = 2, kColon = 4, kEscaped = 8 };
constexpr auto kTextClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0x20; c < 0x7F; ++c)
        classes[c] = kAttributeText | kElementText;
    for (int c : {'\t', '\n', '\r'})
        classes[c] = kElementText;
    classes[':'] |= kColon;
    for (int c : {'&', '<', '>', '"', '\''})
        classes[c] |= kEscaped;
    return classes;
}();

// Every byte of the text is of class `need` and of no class in `refuse`.
bool IsPlainText(const char* text, unsigned char need, unsigned char refuse = 0)
{
    if (!text)
        return true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((kTextClasses[*p] & need) == 0 || (kTextClasses[*p] & refuse) != 0)
            return false;
    return true;
}

// A namespace an ordinary prefix may be declared for.
bool IsPlainNamespaceText(std::string_view ns)
{
    return IsPlainText(ns.data(), kAttributeText) && ns != "http://www.w3.org/2000/xmlns/" &&
        ns != "http://www.w3.org/XML/1998/namespace";
}

// No namespace, or a plain one.
bool IsPlainNamespace(const SOAPString& ns)
{
    return ns.IsEmpty() || IsPlainNamespaceText(ns.Str());
}

bool IsPlainQName(const SOAPQName& name)
{
    return IsPlainName(name.GetName()) && IsPlainNamespace(name.GetNamespace());
}

// The parameter as written: its attributes, then its children or its text.
bool IsPlainParameter(const SOAPParameter& param, size_t depth)
{
    if (depth > SOAPParser::MaxDepth || !IsPlainQName(param.GetName()))
        return false;
    for (SOAPParameter::Attrs::Iterator it = param.GetAttributes().Begin(); it; ++it) {
        const SOAPQName& value = it.Item();
        if (!IsPlainQName(it.Key()) || !IsPlainNamespace(value.GetNamespace()))
            return false;
        // A text with a colon could read as a prefixed name; one with a namespace is not escaped.
        if (!IsPlainText(value.GetName().Str(), kAttributeText, value.GetNamespace().IsEmpty() ? kColon : kEscaped))
            return false;
    }
    if (!param.IsStruct())
        return IsPlainText(param.GetStringRef().Str(), kElementText);
    for (const SOAPParameter* child : param.GetArray())
        if (!IsPlainParameter(*child, depth + 1))
            return false;
    return true;
}

// Elements three deep are the body's children; the method's children start at four.
bool IsPlainReply(const SOAPResponse& response)
{
    const SOAPBody& body = response.GetBody();
    const SOAPMethod& method = body.GetMethod();
    if (XMLComposer::GetAddWhiteSpace() || !response.GetHeader().GetAllHeaders().IsEmpty() || body.IsFault() ||
        !body.GetExtraParameters().IsEmpty() || !IsPlainQName(method.GetName()) || method.GetName() == SOAPEnv::Fault)
        return false;
    for (const SOAPParameter* child : method.GetArray())
        if (!IsPlainParameter(*child, 4))
            return false;
    return true;
}

// Writes the routed envelope of a plain method byte for byte as XMLComposer writes it, in
// one pass over the tree that also checks that the tree is plain: a plain method composes
// to a well-formed envelope whose Method header reads back as the method's name, so the
// router thread may route it unread. The composer's rules kept here: a namespace takes the
// innermost prefix in scope, else a new one (the hint, or "ns" and the next number) declared
// after the element's name or after the attribute that needs it; a declaration goes out of
// scope with its element; an element with neither text nor children closes as "/>".
class PlainEnvelopeWriter {
public:
    struct Scope;
    // Writes into `text`, keeping the namespaces in scope in `scopes` (both reused by the
    // caller from one envelope to the next).
    PlainEnvelopeWriter(std::string& text, std::vector<Scope>& scopes)
        : m_text(text)
        , m_scopes(scopes)
    { }
    // False when the method is not plain (the text is then unfinished).
    bool Write(const SOAPMethod& method, bool bBlocking)
    {
        const SOAPQName& name = method.GetName();
        size_t nameLength = PlainNameLength(name.GetName().Str());
        if (XMLComposer::GetAddWhiteSpace() || nameLength == 0)
            return false;
        std::string& text = m_text;
        text.clear();
        // The envelope's own declarations, as SOAPEnvelope::WriteSOAPPacket makes them; the
        // two routing headers have gone out of scope, and used up "ns1" and "ns2".
        m_scopes.clear();
        m_scopes.push_back(Scope::Of("E", SOAPEnv::base, 1));
        m_scopes.push_back(Scope::Of("A", SOAPEnc::base, 1));
        m_scopes.push_back(Scope::Of("s", XMLSchema2001::xsi, 1));
        m_scopes.push_back(Scope::Of("y", XMLSchema2001::xsd, 1));
        const Head& head = TheHead();
        text.append(head.beforeName);
        text.append(name.GetName().Str(), nameLength);
        text.append(bBlocking ? head.blocking : head.posted);
        if (!StartTag(name, "m"))
            return false;
        for (const SOAPParameter* child : method.GetArray())
            if (!WriteParameter(*child, 4))
                return false;
        EndTag(name);
        text.append("</E:Body></E:Envelope>");
        return true;
    }

    struct Scope {
        char prefix[16]; // "ns" and a number at most
        size_t prefixLength;
        std::string_view ns;
        size_t level;
        static Scope Of(std::string_view prefix, std::string_view ns, size_t level)
        {
            Scope scope{{}, prefix.size(), ns, level};
            std::memcpy(scope.prefix, prefix.data(), prefix.size());
            return scope;
        }
        std::string_view Prefix() const { return {prefix, prefixLength}; }
    };

private:
    // The fixed text before the method's name and after it up to the body's content.
    struct Head {
        std::string beforeName, posted, blocking;
    };
    static const Head& TheHead()
    {
        static const Head head = [] {
            std::string envelope = std::string("<E:Envelope xmlns:E=\"") + SOAPEnv::base + "\" xmlns:A=\"" +
                SOAPEnc::base + "\" xmlns:s=\"" + XMLSchema2001::xsi + "\" xmlns:y=\"" + XMLSchema2001::xsd +
                "\" E:encodingStyle=\"" + SOAPEnc::base + "\"><E:Header>";
            std::string types = namespaceURI_SOAPTypes;
            auto after = [&](const char* flag) {
                return "</ns1:Method><ns2:Blocking xmlns:ns2=\"" + types + "\" s:type=\"y:boolean\">" + flag +
                    "</ns2:Blocking></E:Header><E:Body>";
            };
            return Head{envelope + "<ns1:Method xmlns:ns1=\"" + types + "\" s:type=\"y:string\">", after("false"),
                        after("true")};
        }();
        return head;
    }

    // Appends a text escaped as the composer escapes it, after checking that each byte is of
    // class `need` and of none in `refuse`; false at the first that is not.
    bool AppendPlain(const char* value, unsigned char need, unsigned char refuse = 0)
    {
        if (!value)
            return true;
        std::string& text = m_text;
        for (const char* run = value;; ++value) {
            unsigned char c = static_cast<unsigned char>(*value);
            unsigned char classes = kTextClasses[c];
            if ((classes & need) == 0 || (classes & refuse) != 0) {
                if (c != '\0')
                    return false;
            } else if ((classes & kEscaped) == 0 && c != '\r') {
                continue;
            }
            text.append(run, static_cast<size_t>(value - run));
            run = value + 1;
            switch (c) {
            case '\0': return true;
            case '&': text.append("&amp;"); break;
            case '<': text.append("&lt;"); break;
            case '>': text.append("&gt;"); break;
            case '\'': text.append("&apos;"); break;
            case '"': text.append("&quot;"); break;
            default: text.append("&#xd;"); break;
            }
        }
    }
    void EndStart()
    {
        if (m_bInStart) {
            m_text.push_back('>');
            m_bInStart = false;
        }
    }
    const Scope* FindPrefix(std::string_view ns) const
    {
        for (auto it = m_scopes.rbegin(); it != m_scopes.rend(); ++it)
            if (it->ns == ns)
                return &*it;
        return nullptr;
    }
    // The prefix for a namespace; a new one is in scope at the open element from now on.
    // Null for a namespace that is not plain (one in scope was checked when declared).
    const Scope* DeclarePrefix(std::string_view ns, const char* hint)
    {
        if (const Scope* scope = FindPrefix(ns))
            return scope;
        if (!IsPlainNamespaceText(ns))
            return nullptr;
        Scope scope{{}, 0, ns, m_depth};
        if (hint) {
            scope = Scope::Of(hint, ns, m_depth);
        } else {
            auto [end, ec] = std::to_chars(scope.prefix + 2, scope.prefix + sizeof scope.prefix, ++m_gensym);
            scope.prefix[0] = 'n';
            scope.prefix[1] = 's';
            scope.prefixLength = static_cast<size_t>(end - scope.prefix);
        }
        m_scopes.push_back(scope);
        return &m_scopes.back();
    }
    void WriteDeclaration(const Scope& scope)
    {
        std::string& text = m_text;
        text.append(" xmlns:").append(scope.Prefix()).append("=\"");
        AppendPlain(scope.ns.data(), kAttributeText); // checked when declared
        text.push_back('"');
    }
    bool StartTag(const SOAPQName& name, const char* hint)
    {
        const char* local = name.GetName().Str();
        size_t length = PlainNameLength(local);
        if (length == 0)
            return false;
        EndStart();
        std::string& text = m_text;
        ++m_depth;
        m_bInStart = true;
        text.push_back('<');
        if (name.GetNamespace().IsEmpty()) {
            text.append(local, length);
            return true;
        }
        size_t before = m_scopes.size();
        const Scope* scope = DeclarePrefix(name.GetNamespace().Str(), hint);
        if (!scope)
            return false;
        text.append(scope->Prefix()).push_back(':');
        text.append(local, length);
        if (m_scopes.size() > before)
            WriteDeclaration(*scope);
        return true;
    }
    void EndTag(const SOAPQName& name)
    {
        std::string& text = m_text;
        if (m_bInStart) {
            text.append("/>");
            m_bInStart = false;
        } else {
            text.append("</");
            if (!name.GetNamespace().IsEmpty())
                text.append(FindPrefix(name.GetNamespace().Str())->Prefix()).push_back(':');
            text.append(name.GetName().Str()).push_back('>');
        }
        --m_depth;
        while (!m_scopes.empty() && m_scopes.back().level > m_depth)
            m_scopes.pop_back();
    }
    // An attribute as AddAttr(name, value) writes it; false when it is not plain.
    bool WriteAttribute(const SOAPQName& name, const SOAPQName& value)
    {
        const SOAPString& valueNs = value.GetNamespace();
        const char* attribute = name.GetName().Str();
        size_t length = PlainNameLength(attribute);
        if (length == 0)
            return false;
        std::string& text = m_text;
        size_t firstNew = m_scopes.size(); // declarations made here are written after the attribute
        text.push_back(' ');
        if (!name.GetNamespace().IsEmpty()) {
            const Scope* scope = DeclarePrefix(name.GetNamespace().Str(), nullptr);
            if (!scope)
                return false;
            text.append(scope->Prefix()).push_back(':');
        }
        text.append(attribute, length).append("=\"");
        const char* local = value.GetName().Str();
        if (valueNs.IsEmpty()) {
            if (!AppendPlain(local, kAttributeText, kColon))
                return false;
        } else {
            const Scope* scope = DeclarePrefix(valueNs.Str(), nullptr);
            if (!scope)
                return false;
            text.append(scope->Prefix()).push_back(':');
            if (!AppendPlain(local, kAttributeText, kEscaped)) // nothing to escape: written as it is
                return false;
        }
        text.push_back('"');
        for (size_t i = firstNew; i < m_scopes.size(); ++i)
            WriteDeclaration(m_scopes[i]);
        return true;
    }
    bool WriteParameter(const SOAPParameter& param, size_t depth)
    {
        if (depth > SOAPParser::MaxDepth || !StartTag(param.GetName(), nullptr))
            return false;
        for (SOAPParameter::Attrs::Iterator it = param.GetAttributes().Begin(); it; ++it)
            if (!WriteAttribute(it.Key(), it.Item()))
                return false;
        if (param.IsStruct()) {
            for (const SOAPParameter* child : param.GetArray())
                if (!WriteParameter(*child, depth + 1))
                    return false;
        } else {
            EndStart();
            if (!AppendPlain(param.GetStringRef().Str(), kElementText))
                return false;
        }
        EndTag(param.GetName());
        return true;
    }

    std::string& m_text;
    std::vector<Scope>& m_scopes;
    size_t m_depth = 2; // Envelope and Body
    unsigned int m_gensym = 2;
    bool m_bInStart = false;
};

// The routed envelope of a method in `text`, when the method is plain; one writer and one
// text buffer per thread.
bool WritePlainRoutedText(const SOAPMethod& method, bool bBlocking, std::string*& text)
{
    struct Buffers {
        std::string text;
        std::vector<PlainEnvelopeWriter::Scope> scopes;
    };
    thread_local Buffers buffers;
    Buffers& mine = buffers;
    text = &mine.text;
    return PlainEnvelopeWriter(mine.text, mine.scopes).Write(method, bBlocking);
}

// A name as the parser makes it: an element or attribute without a prefix has no namespace.
SOAPQName ReadName(const SOAPQName& name)
{
    if (name.GetNamespace().IsEmpty())
        return SOAPQName(name.GetName().Str());
    return SOAPQName(name.GetName().Str(), name.GetNamespace().Str());
}

void ReadContent(const SOAPParameter& from, SOAPParameter& to, bool bStruct)
{
    if (bStruct && !from.GetArray().IsEmpty()) {
        for (const SOAPParameter* child : from.GetArray()) {
            SOAPParameter& read = to.AddParameter(ReadName(child->GetName()));
            for (SOAPParameter::Attrs::Iterator it = child->GetAttributes().Begin(); it; ++it) {
                SOAPQName& slot = read.AddAttribute(ReadName(it.Key()));
                const SOAPQName& value = it.Item();
                const char* text = value.GetName().Str() ? value.GetName().Str() : "";
                if (value.GetNamespace().IsEmpty())
                    slot = text;
                else
                    slot.Set(text, value.GetNamespace().Str());
            }
            ReadContent(*child, read, child->IsStruct());
        }
    } else {
        const char* text = bStruct ? nullptr : from.GetStringRef().Str();
        to.GetStringRef().Adopt(std::string(text ? text : ""));
    }
}

void ReadReply(const SOAPResponse& response, SOAPMethod* pResult)
{
    if (IsPlainReply(response)) {
        if (pResult) {
            const SOAPMethod& method = response.GetBody().GetMethod();
            *pResult = SOAPMethod();
            pResult->SetName(ReadName(method.GetName()));
            ReadContent(method, *pResult, true);
        }
        return;
    }
    XMLComposer composer;
    response.WriteSOAPPacket(composer);
    TextReader transport(composer.GetBytes(), composer.GetLength());
    SOAPParser parser;
    SOAPResponse answer;
    parser.Parse(answer, transport);
    if (answer.IsFault())
        throw SOAPFaultException(answer.GetBody().GetFault());
    if (pResult)
        *pResult = answer.GetBody().GetMethod();
}

} // namespace

// What is routed: the method name, whether the sender waits, the body's method for the
// router's own requests, and the text each receiver gets.
class CSOAPRoutedEnvelope {
public:
    virtual ~CSOAPRoutedEnvelope() = default;
    virtual CString MethodName() const = 0;
    virtual bool IsBlocking() const = 0;
    virtual const SOAPMethod& Method() const = 0;
    BSTR TextFor(bool bLast)
    {
        if (m_text.IsEmpty())
            m_text.Reset(Compose());
        return m_text.HandOn(bLast);
    }

protected:
    virtual BSTR Compose() const = 0;
    EnvelopeText m_text;
};

namespace {

// An envelope read from its routing headers, composed when a receiver needs it.
class HeaderRoutedEnvelope : public CSOAPRoutedEnvelope {
public:
    explicit HeaderRoutedEnvelope(const SOAPEnvelope& envelope)
        : m_envelope(envelope)
    { }
    CString MethodName() const override
    {
        return CString(m_envelope.GetHeader().GetHeader(MethodHeader()).GetString().Str());
    }
    bool IsBlocking() const override { return m_envelope.GetHeader().GetHeader(BlockingHeader()).GetBoolean(); }
    const SOAPMethod& Method() const override { return m_envelope.GetBody().GetMethod(); }

protected:
    BSTR Compose() const override { return ComposeText(m_envelope); }
    const SOAPEnvelope& m_envelope;
};

// The body of a text the router thread received, read in full only when the router itself
// needs it.
class ReceivedBody {
public:
    const SOAPMethod& Read(BSTR text) const
    {
        if (!m_pFull) {
            m_pFull = std::make_unique<SOAPEnvelope>();
            TextReader reader(text, ::SysStringByteLen(text));
            SOAPParser parser;
            parser.Parse(*m_pFull, reader);
        }
        return m_pFull->GetBody().GetMethod();
    }

private:
    mutable std::unique_ptr<SOAPEnvelope> m_pFull;
};

// An envelope the router thread received, of which it read the header: its text goes on
// unchanged.
class ReceivedEnvelope : public HeaderRoutedEnvelope {
public:
    ReceivedEnvelope(const SOAPEnvelope& header, BSTR text)
        : HeaderRoutedEnvelope(header)
    {
        m_text.Reset(text);
    }
    const SOAPMethod& Method() const override { return m_body.Read(m_text.Get()); }

private:
    ReceivedBody m_body;
};

// An envelope the router composed itself, received with what its headers say.
class NotedEnvelope : public CSOAPRoutedEnvelope {
public:
    NotedEnvelope(const RoutingNote& note, BSTR text)
        : m_note(note)
    {
        m_text.Reset(text);
    }
    CString MethodName() const override { return CString(m_note.method); }
    bool IsBlocking() const override { return m_note.blocking; }
    const SOAPMethod& Method() const override { return m_body.Read(m_text.Get()); }

protected:
    BSTR Compose() const override { return nullptr; } // the text is there from the start

private:
    const RoutingNote& m_note;
    ReceivedBody m_body;
};

// A method sent in the routed envelope of a blocking message.
class SentMethod : public CSOAPRoutedEnvelope {
public:
    explicit SentMethod(const SOAPMethod& method)
        : m_method(method)
    { }
    CString MethodName() const override { return CString(m_method.GetName().GetName().Str()); }
    bool IsBlocking() const override { return true; }
    const SOAPMethod& Method() const override { return m_method; }

protected:
    BSTR Compose() const override
    {
        std::string* text;
        if (WritePlainRoutedText(m_method, true, text))
            return MakeEnvelopeText(text->data(), text->size());
        return ComposeRoutedText(m_method, true);
    }
    const SOAPMethod& m_method;
};

} // namespace

CSOAPRouterSingleton* CSOAPRouterSingleton::_instance = nullptr;
bool CSOAPRouterSingleton::bThreadWasUpOnceAlready = false;
const SOAPParameter CSOAPRouterSingleton::NoParameter;

// ---- Handles -------------------------------------------------------------------------------

CSOAPRouter::CSOAPRouter()
    : m_pRouter(CSOAPRouterSingleton::GetInstance())
{ }
CSOAPRouter::CSOAPRouter(const CSOAPRouter&)
    : m_pRouter(CSOAPRouterSingleton::GetInstance())
{ }
CSOAPRouter::CSOAPRouter(CSOAPRouterSingleton* pAcquired)
    : m_pRouter(pAcquired)
{ }
CSOAPRouter::~CSOAPRouter()
{
    if (m_pRouter)
        CSOAPRouterSingleton::ReleaseInstance();
}
CSOAPRouter& CSOAPRouter::operator=(const CSOAPRouter& other)
{
    m_pRouter = other.m_pRouter;
    return *this;
}

// ---- Life of the singleton -------------------------------------------------------------------

CSOAPRouterSingleton* CSOAPRouterSingleton::GetInstance()
{
    std::lock_guard lock(g_instanceMutex);
    if (!_instance)
        _instance = new CSOAPRouterSingleton; // stays null when creation throws
    ++_instance->m_nRefCount;
    return _instance;
}

CSOAPRouterSingleton* CSOAPRouterSingleton::AcquireFor(const CSOAPRouterThread* pThread)
{
    std::lock_guard lock(g_instanceMutex);
    if (!_instance || _instance->m_pRouterThread != pThread)
        return nullptr;
    ++_instance->m_nRefCount;
    return _instance;
}

void CSOAPRouterSingleton::ReleaseInstance()
{
    CSOAPRouterSingleton* dying = nullptr;
    {
        std::lock_guard lock(g_instanceMutex);
        if (!_instance)
            return;
        if (--_instance->m_nRefCount == 0) {
            dying = _instance;
            _instance = nullptr;
        }
    }
    // Stopped outside the lock: the router thread may still need it to finish a message.
    delete dying;
}

CSOAPRouterSingleton::CSOAPRouterSingleton()
    : m_pRouterThread(nullptr)
    , m_pReceivers(nullptr)
    , m_nRefCount(0)
{
    QuillonDllInit();
    CWinThread* thread =
        AfxBeginThread(RUNTIME_CLASS(CSOAPRouterThread), THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread)
        throw CCorvaneException("Failed to create SOAP Router Thread", __FILE__, __LINE__);
    m_pRouterThread = static_cast<CSOAPRouterThread*>(thread);
    m_pRouterThread->m_bAutoDelete = FALSE; // this object frees it, after it has ended
    m_pRouterThread->ResumeThread();
    m_pReceivers = new CSOAPReceiverTable;
    try {
        m_pRouterThread->WaitOnInitialization();
    } catch (...) {
        m_pRouterThread->m_bStopRequested = true;
        StopThread(m_pRouterThread, m_pReceivers);
        throw;
    }
    bThreadWasUpOnceAlready = true;
}

CSOAPRouterSingleton::~CSOAPRouterSingleton()
{
    CSOAPRouterThread* thread = m_pRouterThread;
    m_pRouterThread = nullptr;
    if (thread->m_nThreadID == ::GetCurrentThreadId()) {
        // The last release ran inside the router thread's own handler: it cannot wait for
        // itself, so it quits after this message and frees itself and the table then.
        thread->m_pOrphanTable = m_pReceivers;
        thread->m_bAutoDelete = TRUE;
        ::PostThreadMessage(thread->m_nThreadID, WM_QUIT, 0, 0);
    } else {
        StopThread(thread, m_pReceivers);
    }
    m_pReceivers = nullptr;
}

void CSOAPRouterSingleton::StopThread(CSOAPRouterThread* pThread, CSOAPReceiverTable* pTable)
{
    HANDLE hThread = pThread->m_hThread;
    ::PostThreadMessage(pThread->m_nThreadID, WM_QUIT, 0, 0);
    if (::WaitForSingleObject(hThread, 5000) == WAIT_OBJECT_0) {
        delete pThread;
        delete pTable;
    }
    // Otherwise both are left behind on purpose: the thread may still be using them.
}

DWORD CSOAPRouterSingleton::GetRouterThreadID() const
{
    return m_pRouterThread ? m_pRouterThread->m_nThreadID : 0;
}

// ---- Posting and sending ---------------------------------------------------------------------

SOAPMethod CSOAPRouterSingleton::MakeMethod(const char* szMethod, const SOAPParameter& first,
                                            const SOAPParameter& second)
{
    SOAPMethod method(szMethod, namespaceURI_SOAPMethods, nullptr, true);
    if (&first != &NoParameter)
        method.AddParameter(first);
    if (&second != &NoParameter)
        method.AddParameter(second);
    return method;
}

void CSOAPRouterSingleton::PostMessage(const SOAPEnvelope& envelope)
{
    PostEnvelopeText(m_pRouterThread->m_nThreadID, ComposeText(envelope));
}

void CSOAPRouterSingleton::PostMessage(const SOAPMethod& method)
{
    DWORD nThreadID = m_pRouterThread->m_nThreadID;
    std::string* text;
    if (!WritePlainRoutedText(method, false, text)) {
        PostEnvelopeText(nThreadID, ComposeRoutedText(method, false));
        return;
    }
    auto note = std::make_unique<RoutingNote>(RoutingNote{method.GetName().GetName().Str(), false});
    PostRoutedText(nThreadID, MakeEnvelopeText(text->data(), text->size()), note.release());
}

void CSOAPRouterSingleton::PostMessage(const char* szMethod, const SOAPParameter& first, const SOAPParameter& second)
{
    PostMessage(MakeMethod(szMethod, first, second));
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const SOAPEnvelope& envelope)
{
    SOAPMethod result;
    HeaderRoutedEnvelope routed(envelope);
    RouteSOAPMessage(routed, &result);
    return result;
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const SOAPMethod& method)
{
    SOAPMethod result;
    SentMethod routed(method);
    RouteSOAPMessage(routed, &result);
    return result;
}

SOAPMethod CSOAPRouterSingleton::SendMessage(const char* szMethod, const SOAPParameter& first,
                                             const SOAPParameter& second)
{
    return SendMessage(MakeMethod(szMethod, first, second));
}

// ---- Registration ----------------------------------------------------------------------------

void CSOAPRouterSingleton::Register(const char* szMethod, CWnd* pWnd)
{
    CSOAPReceiver receiver(szMethod, pWnd);
    SOAPMethod method("RegisterSOAPReceiver", namespaceURI_SOAPMethods, nullptr, true);
    SOAPParameter& param = method.AddParameter("Receiver");
    param.ClearValue();
    param.SetType("SOAPReceiver", namespaceURI_SOAPTypes);
    receiver.Serialize(param);
    PostMessage(method);
}

void CSOAPRouterSingleton::UnRegister(const char*, CWnd*)
{
    throw CCorvaneException("TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWnd * pWnd)",
                            __FILE__, __LINE__);
}

void CSOAPRouterSingleton::UnRegister(const char*, CWinThread*)
{
    throw CCorvaneException("TODO : void CSOAPRouterSingleton::UnRegister(const char * szMethod, CWinThread * pThread)",
                            __FILE__, __LINE__);
}

void CSOAPRouterSingleton::OnRegisterRequest(const SOAPMethod& method)
{
    CSOAPReceiver receiver;
    receiver.Deserialize(method.GetParameter("Receiver"));
    std::lock_guard lock(m_tableMutex);
    CSOAPReceiversArray& receivers = (*m_pReceivers)[receiver.Method.str()];
    for (const CSOAPReceiver& existing : receivers)
        if (existing.IsSameReceiver(receiver))
            return;
    receivers.push_back(receiver);
}

// ---- Routing ---------------------------------------------------------------------------------

void CSOAPRouterSingleton::RouteReceived(const SOAPEnvelope& envelope, BSTR text)
{
    ReceivedEnvelope routed(envelope, text);
    RouteSOAPMessage(routed, nullptr);
}

void CSOAPRouterSingleton::RouteReceived(const RoutingNote& note, BSTR text)
{
    NotedEnvelope routed(note, text);
    RouteSOAPMessage(routed, nullptr);
}

void CSOAPRouterSingleton::RouteSOAPMessage(CSOAPRoutedEnvelope& envelope, SOAPMethod* pResult)
{
    try {
        CString strMethod(envelope.MethodName());
        if (HandleRouterRequest(strMethod, envelope))
            return;
        // Looked up without inserting, and copied: delivery happens outside the lock, so a
        // receiver may register or post while it handles the message.
        CSOAPReceiversArray receivers;
        {
            std::lock_guard lock(m_tableMutex);
            auto it = m_pReceivers->find(strMethod.str());
            if (it != m_pReceivers->end())
                receivers = it->second;
        }
        Dispatch(strMethod, envelope, receivers, pResult);
    } catch (SOAPException& e) {
        const char* what = e.What().Str();
        throw CCorvaneException(std::string("SOAPRouter: Error while routing Envelope.\n") + (what ? what : ""),
                                __FILE__, __LINE__);
    }
}

bool CSOAPRouterSingleton::HandleRouterRequest(CString strMethod, CSOAPRoutedEnvelope& envelope)
{
    try {
        if (strMethod == "RegisterSOAPReceiver") {
            OnRegisterRequest(envelope.Method());
            return true;
        }
        if (strMethod == "UnRegisterSOAPReceiver")
            throw CCorvaneException("TODO : Router Handle UnRegisterSOAPReceiver", __FILE__, __LINE__);
        return false;
    } catch (SOAPException& e) {
        TransformSOAPException(e, __FILE__, __LINE__);
    } catch (...) {
        ReportCaughtException();
    }
    return false;
}

void CSOAPRouterSingleton::Dispatch(CString strMethod, CSOAPRoutedEnvelope& envelope, CSOAPReceiversArray& receivers,
                                    SOAPMethod* pResult)
{
    bool bBlocking = envelope.IsBlocking();
    if (receivers.empty()) {
        std::string text = "No receivers registered for '" + strMethod.str() + "'.";
        if (bBlocking)
            throw CCorvaneException(text, __FILE__, __LINE__);
        return; // a post to nobody is dropped silently
    }
    if (bBlocking && receivers.size() > 1)
        throw CCorvaneException("Too many routes for blocking message ')" + strMethod.str() + "'.", __FILE__, __LINE__);
    for (size_t i = 0; i < receivers.size(); ++i) {
        const CSOAPReceiver& receiver = receivers[i];
        if (receiver.Type != "Window")
            throw CCorvaneException("TODO -- Implement Dispatching to " + receiver.Type.str() + " endpoints", __FILE__,
                                    __LINE__);
        HWND hWnd = IdToHandle(receiver.WindowHandle);
        BSTR text = envelope.TextFor(i + 1 == receivers.size());
        if (bBlocking) {
            SOAPResponse response;
            SendEnvelopeText(hWnd, text, response);
            ReadReply(response, pResult);
        } else {
            PostEnvelopeText(hWnd, text);
        }
    }
}
