#include "easysoap/SOAPParse.h"

#include "easysoap/SOAPException.h"

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <expat.h>
#include <random>
#include <sys/random.h>

BEGIN_EASYSOAP_NAMESPACE

// ---- XMLParser -------------------------------------------------------------------------

namespace {

// expat's own small blocks (its name tables and their entries), kept per thread for the
// next document: a reset frees them all and the next envelope makes the same ones again.
// Each block carries its usable size in front; sizes are rounded to 32 bytes, and a
// thread keeps at most 64 KiB of them.
class BlockCache {
public:
    static void* Allocate(size_t size);
    static void* Reallocate(void* block, size_t size);
    static void Free(void* block);
    void Drain();

private:
    static constexpr size_t kStep = 32;
    static constexpr size_t kClasses = 32; // up to 1 KiB
    static constexpr size_t kHeader = 16;  // keeps malloc's alignment
    static constexpr size_t kKeepBytes = 64 * 1024;
    struct FreeBlock {
        FreeBlock* next;
    };
    static size_t& Capacity(void* block) { return *reinterpret_cast<size_t*>(static_cast<char*>(block) - kHeader); }
    FreeBlock* m_free[kClasses] = {};
    size_t m_kept = 0;
    bool m_closed = false;
};

// One finished parser kept per thread and reset for the next document: making a parser
// costs more than parsing a small envelope.
struct SpareParser {
    XML_Parser parser = nullptr;
    BlockCache blocks;
    ~SpareParser()
    {
        if (parser)
            XML_ParserFree(parser);
        blocks.Drain();
    }
};
thread_local SpareParser t_spare;

void* BlockCache::Allocate(size_t size)
{
    size_t capacity = (std::max<size_t>(size, 1) + kStep - 1) / kStep * kStep;
    if (capacity <= kClasses * kStep) {
        BlockCache& cache = t_spare.blocks;
        FreeBlock*& head = cache.m_free[capacity / kStep - 1];
        if (head) {
            FreeBlock* block = head;
            head = block->next;
            cache.m_kept -= capacity;
            return block;
        }
    }
    char* raw = static_cast<char*>(std::malloc(kHeader + capacity));
    if (!raw)
        return nullptr;
    *reinterpret_cast<size_t*>(raw) = capacity;
    return raw + kHeader;
}

void* BlockCache::Reallocate(void* block, size_t size)
{
    if (!block)
        return Allocate(size);
    size_t capacity = Capacity(block);
    if (size <= capacity)
        return block;
    void* grown = Allocate(size);
    if (grown) {
        std::memcpy(grown, block, capacity);
        Free(block);
    }
    return grown;
}

void BlockCache::Free(void* block)
{
    if (!block)
        return;
    size_t capacity = Capacity(block);
    BlockCache& cache = t_spare.blocks;
    if (capacity <= kClasses * kStep && !cache.m_closed && cache.m_kept + capacity <= kKeepBytes) {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = cache.m_free[capacity / kStep - 1];
        cache.m_free[capacity / kStep - 1] = free;
        cache.m_kept += capacity;
        return;
    }
    std::free(static_cast<char*>(block) - kHeader);
}

void BlockCache::Drain()
{
    m_closed = true; // the thread is ending: what is freed from now on goes back at once
    for (FreeBlock*& head : m_free) {
        while (head) {
            FreeBlock* next = head->next;
            std::free(reinterpret_cast<char*>(head) - kHeader);
            head = next;
        }
    }
    m_kept = 0;
}

const XML_Memory_Handling_Suite kMemory = {&BlockCache::Allocate, &BlockCache::Reallocate, &BlockCache::Free};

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
        parser = XML_ParserCreate_MM(encoding, &kMemory, "#");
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
void XMLParser::EndNamespaceHandler(void* userData, const char* prefix)
{
    XMLPARSER_GUARD(self->endNamespace(prefix))
}

// ---- SOAPParser ------------------------------------------------------------------------

namespace {

// Namespace URIs that parsed names refer to instead of copying them: the first ones any
// document declares (the few an application uses), kept for the life of the process. The
// number and length are bounded, so that hostile input cannot grow the table; a URI that
// does not fit is copied into each name as before.
struct LastingText {
    const char* text;
    size_t length;
};
constexpr size_t kLastingSlots = 64;
constexpr size_t kLastingMaxLength = 256;
std::atomic<const LastingText*> g_lasting[kLastingSlots];

const LastingText* FindLasting(std::string_view uri)
{
    if (uri.size() > kLastingMaxLength)
        return nullptr;
    for (std::atomic<const LastingText*>& slot : g_lasting) {
        const LastingText* entry = slot.load(std::memory_order_acquire);
        if (!entry) {
            char* text = new char[uri.size() + 1];
            std::memcpy(text, uri.data(), uri.size());
            text[uri.size()] = '\0';
            auto* fresh = new LastingText{text, uri.size()};
            if (slot.compare_exchange_strong(entry, fresh, std::memory_order_acq_rel))
                return fresh;
            delete[] text; // another thread filled the slot first: compare with its URI
            delete fresh;
        }
        if (entry->length == uri.size() && std::memcmp(entry->text, uri.data(), uri.size()) == 0)
            return entry;
    }
    return nullptr;
}

// Expanded names ("uri#local") the parser checks the envelope's structure against.
struct StructureNames {
    std::string envelope = std::string(SOAPEnv::base) + "#Envelope";
    std::string header = std::string(SOAPEnv::base) + "#Header";
    std::string body = std::string(SOAPEnv::base) + "#Body";
    std::string root = std::string(SOAPEnc::base) + "#root";
};
const StructureNames& Names()
{
    static const StructureNames names;
    return names;
}

} // namespace

namespace detail {

// A namespace declaration in scope.
struct ParseNamespace {
    std::string prefix;
    std::string uri; // when the URI is not lasting
    const LastingText* lasting = nullptr;

    std::string_view Uri() const { return lasting ? std::string_view(lasting->text, lasting->length) : uri; }
    SOAPString Text() const
    {
        return lasting ? SOAPString::Lasting(lasting->text, lasting->length) : SOAPString(uri.data(), uri.size());
    }
};

// What a parse works in. Kept per thread between parses, so that its containers keep
// their storage instead of growing anew for every document.
struct ParseState {
    std::vector<SOAPParameter*> stack; // open parameters
    std::vector<bool> hasChild;
    std::vector<ParseNamespace> ns; // the first nsCount are in scope, the rest keep their storage
    size_t nsCount = 0;
    std::string text;

    void Clear()
    {
        stack.clear();
        hasChild.clear();
        nsCount = 0;
        text.clear();
    }
    // Lets go of storage a large document left behind.
    void Trim()
    {
        constexpr size_t kKeep = 4096;
        for (const ParseNamespace& n : ns)
            if (n.uri.capacity() > kKeep || n.prefix.capacity() > kKeep) {
                std::vector<ParseNamespace>().swap(ns);
                break;
            }
        if (text.capacity() > kKeep)
            std::string().swap(text);
    }
};

} // namespace detail

namespace {
thread_local std::unique_ptr<detail::ParseState> t_spareState;
} // namespace

SOAPParser::SOAPParser() = default;
SOAPParser::~SOAPParser() = default;

SOAPEnvelope& SOAPParser::Parse(SOAPEnvelope& env, SOAPTransport& trans)
{
    const char* contentType = trans.GetContentType();
    if (contentType && std::strcmp(contentType, "text/xml") != 0)
        throw SOAPException("Unexpected content type, only support text/xml: %s", contentType);

    InitParser(trans.GetCharset());
    std::unique_ptr<detail::ParseState> state = std::move(t_spareState);
    if (!state)
        state = std::make_unique<detail::ParseState>();
    state->Clear();
    struct GiveBack {
        SOAPParser* parser;
        std::unique_ptr<detail::ParseState>& state;
        ~GiveBack()
        {
            parser->m_state = nullptr;
            state->Clear();
            state->Trim();
            if (!t_spareState)
                t_spareState = std::move(state);
        }
    } giveBack{this, state};
    m_state = state.get();
    m_env = &env;
    m_depth = 0;
    m_bodyChildren = 0;

    for (;;) {
        char* buffer = static_cast<char*>(GetParseBuffer(1024));
        size_t n = trans.Read(buffer, 1024);
        if (!ParseBuffer(static_cast<int>(n), n == 0)) {
            m_state->stack.clear();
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

const detail::ParseNamespace* SOAPParser::FindPrefix(std::string_view prefix) const
{
    for (size_t i = m_state->nsCount; i-- > 0;)
        if (m_state->ns[i].prefix == prefix)
            return &m_state->ns[i];
    return nullptr;
}

SOAPString SOAPParser::NamespaceText(std::string_view uri) const
{
    for (size_t i = m_state->nsCount; i-- > 0;)
        if (m_state->ns[i].Uri() == uri)
            return m_state->ns[i].Text();
    if (const LastingText* lasting = FindLasting(uri))
        return SOAPString::Lasting(lasting->text, lasting->length);
    return SOAPString(uri.data(), uri.size());
}

void SOAPParser::Expand(const char* name, SOAPQName& qname) const
{
    // Local names cannot hold '#', so the last one separates: a URI may contain '#' itself.
    const char* sep = std::strrchr(name, '#');
    if (!sep) {
        qname = name;
        return;
    }
    qname.GetName() = sep + 1;
    qname.GetNamespace() = NamespaceText(std::string_view(name, static_cast<size_t>(sep - name)));
}

void SOAPParser::SetAttributes(SOAPParameter& param, const char** attrs)
{
    for (; attrs && attrs[0]; attrs += 2) {
        const char* value = attrs[1];
        SOAPQName key;
        Expand(attrs[0], key);
        SOAPQName& slot = param.AddAttribute(std::move(key));
        const char* colon = std::strchr(value, ':');
        const detail::ParseNamespace* ns =
            colon ? FindPrefix(std::string_view(value, static_cast<size_t>(colon - value))) : nullptr;
        if (ns) {
            slot.GetName() = colon + 1;
            slot.GetNamespace() = ns->Text();
        } else {
            slot = value;
        }
    }
}

void SOAPParser::startElement(const char* name, const char** attrs)
{
    detail::ParseState& state = *m_state;
    state.text.clear();
    size_t depth = ++m_depth;
    if (depth > MaxDepth) {
        Abort("Error while parsing SOAP XML payload: elements nested too deeply");
        return;
    }
    if (depth == 1) {
        if (Names().envelope != name) {
            SOAPException e("Unknown SOAP response tag: %s", name);
            Abort(e.What().Str());
        }
        return;
    }
    if (depth == 2) {
        if (Names().header == name) {
            m_section = Section::Header;
        } else if (Names().body == name) {
            m_section = Section::Body;
            m_bodyChildren = 0;
            m_env->GetBody().SetIsFault(false);
        } else {
            SOAPException e("Unknown tag in SOAP Envelope: %s", name);
            Abort(e.What().Str());
        }
        return;
    }

    SOAPQName qname;
    Expand(name, qname);
    SOAPParameter* param = nullptr;
    if (depth == 3 && m_section == Section::Header) {
        param = &m_env->GetHeader().AddHeader();
        param->SetName(std::move(qname));
    } else if (depth == 3) {
        bool notRoot = false;
        for (const char** a = attrs; a && a[0]; a += 2)
            if (Names().root == a[0] && std::strcmp(a[1], "0") == 0)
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
        SOAPParameter* parent = state.stack.back();
        if (!state.hasChild.back()) {
            state.hasChild.back() = true;
            parent->GetStringRef() = ""; // an element with children keeps no text of its own
        }
        param = &parent->AddParameter(std::move(qname));
    }
    SetAttributes(*param, attrs);
    state.stack.push_back(param);
    state.hasChild.push_back(false);
}

void SOAPParser::endElement(const char*)
{
    detail::ParseState& state = *m_state;
    size_t depth = m_depth--;
    if (depth >= 3 && !state.stack.empty()) {
        if (!state.hasChild.back())
            state.stack.back()->GetStringRef().Adopt(std::move(state.text));
        state.stack.pop_back();
        state.hasChild.pop_back();
    }
    state.text.clear();
}

void SOAPParser::characterData(const char* str, int len)
{
    detail::ParseState& state = *m_state;
    if (!state.stack.empty() && !state.hasChild.back())
        state.text.append(str, static_cast<size_t>(len));
}

void SOAPParser::startNamespace(const char* prefix, const char* uri)
{
    detail::ParseState& state = *m_state;
    if (state.nsCount == state.ns.size())
        state.ns.emplace_back();
    detail::ParseNamespace& entry = state.ns[state.nsCount++];
    entry.prefix.assign(prefix ? prefix : "");
    std::string_view text = uri ? uri : "";
    entry.lasting = FindLasting(text);
    if (!entry.lasting)
        entry.uri.assign(text);
}

void SOAPParser::endNamespace(const char* prefix)
{
    detail::ParseState& state = *m_state;
    std::string_view p = prefix ? prefix : "";
    for (size_t i = state.nsCount; i-- > 0;) {
        if (state.ns[i].prefix == p) {
            // The entry leaves the scope but keeps its storage behind the ones in scope.
            std::rotate(state.ns.begin() + static_cast<std::ptrdiff_t>(i),
                        state.ns.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        state.ns.begin() + static_cast<std::ptrdiff_t>(state.nsCount));
            --state.nsCount;
            return;
        }
    }
}

END_EASYSOAP_NAMESPACE
