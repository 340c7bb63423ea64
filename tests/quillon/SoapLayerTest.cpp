// The SOAP layer: the exact XML it composes, what the parser makes of good and hostile
// input, and the texts its conversions throw.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace EasySoap;
using quillon_test::ComposeEnvelope;

namespace {

// A transport over a fixed text, read in small pieces to exercise the parser's buffering.
class TextTransport : public SOAPTransport {
public:
    explicit TextTransport(std::string text, const char* contentType = "text/xml", size_t piece = 7)
        : m_text(std::move(text))
        , m_contentType(contentType)
        , m_piece(piece)
    { }
    const char* GetCharset() const override { return "UTF-8"; }
    const char* GetContentType() const override { return m_contentType; }
    size_t Read(char* buffer, size_t size) override
    {
        size_t n = std::min({size, m_piece, m_text.size() - m_pos});
        m_text.copy(buffer, n, m_pos);
        m_pos += n;
        return n;
    }
    size_t Write(const SOAPMethod&, const char* payload, size_t size) override
    {
        written.assign(payload, size);
        return size;
    }
    std::string written;

private:
    std::string m_text;
    const char* m_contentType;
    size_t m_piece;
    size_t m_pos = 0;
};

std::string ParseError(const std::string& xml, const char* contentType = "text/xml")
{
    TextTransport transport(xml, contentType);
    SOAPParser parser;
    SOAPEnvelope envelope;
    try {
        parser.Parse(envelope, transport);
    } catch (const SOAPException& e) {
        return e.What().Str();
    }
    return "(parsed)";
}

const char* const kEnvelopeStart =
    "<E:Envelope xmlns:E=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:A=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:s=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:y=\"http://www.w3.org/2001/XMLSchema\" "
    "E:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">";

} // namespace

TEST(XMLComposer, ComposesTheReferenceEnvelopeByteForByte)
{
    SOAPEnvelope envelope;
    envelope.GetHeader().AddHeader(SOAPQName("SessionId", "urn:example:router")) << "abc";
    SOAPParameter& priority = envelope.GetHeader().AddHeader(SOAPQName("Priority", "urn:example:router"));
    priority << 5u;
    priority.AddAttribute(SOAPEnv::mustUnderstand) = "1";
    SOAPMethod& method = envelope.GetBody().GetMethod();
    method.SetName("Route", "urn:example:router");
    SOAPParameter& target = method.AddParameter("target");
    target.AddParameter("host") << "dev&1";
    target.AddParameter("port") << 8080;
    target.AddParameter("flag") << true;

    const std::string expected = std::string(kEnvelopeStart) +
        "<E:Header><ns1:SessionId xmlns:ns1=\"urn:example:router\" s:type=\"y:string\">abc</ns1:SessionId>"
        "<ns2:Priority xmlns:ns2=\"urn:example:router\" s:type=\"y:unsignedInt\" "
        "E:mustUnderstand=\"1\">5</ns2:Priority>"
        "</E:Header><E:Body><m:Route xmlns:m=\"urn:example:router\"><target><host s:type=\"y:string\">dev&amp;1</host>"
        "<port s:type=\"y:int\">8080</port><flag s:type=\"y:boolean\">true</flag></target></m:Route></E:Body>"
        "</E:Envelope>";
    std::string xml = ComposeEnvelope(envelope);
    EXPECT_EQ(xml, expected);
}

TEST(XMLComposer, NullStringsTypedValuesFaultsAndAttributeOrder)
{
    SOAPEnvelope envelope;
    envelope.GetHeader().AddHeader(SOAPQName("H", "urn:a")) << "h";
    envelope.GetHeader().AddHeader(SOAPQName("G", "urn:a")) << "g"; // generated prefixes are never reused
    SOAPMethod& method = envelope.GetBody().GetMethod();
    method.SetName("M", "urn:b");
    method.AddParameter("note") << static_cast<const char*>(nullptr);
    SOAPParameter& typed = method.AddParameter("typed");
    typed << "x";
    typed.SetType("myType", "urn:types");
    SOAPParameter& all = method.AddParameter("all");
    all << "v";
    all.AddAttribute(SOAPEnv::mustUnderstand) = "1";
    all.SetNull();
    all.AddAttribute(SOAPEnv::actor) = "me";
    method.AddParameter("empty").SetIsStruct();
    std::string xml = ComposeEnvelope(envelope);
    EXPECT_NE(xml.find("<note s:type=\"y:string\" s:nil=\"true\"></note>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<typed s:type=\"ns3:myType\" xmlns:ns3=\"urn:types\">x</typed>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<all s:type=\"y:string\" E:actor=\"me\" s:nil=\"true\" E:mustUnderstand=\"1\">v</all>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<empty/>"), std::string::npos) << xml;

    SOAPEnvelope faulty;
    faulty.GetBody().GetFault().SetFaultString("boom");
    faulty.GetBody().GetFault().SetFaultCode("SOAP-ENV:Server");
    faulty.GetBody().SetIsFault();
    EXPECT_NE(ComposeEnvelope(faulty).find("<E:Body><E:Fault><faultcode s:type=\"y:string\">SOAP-ENV:Server</faultcode>"
                                           "<faultstring s:type=\"y:string\">boom</faultstring></E:Fault></E:Body>"),
              std::string::npos);

    XMLComposer composer;
    composer.StartTag("a");
    composer.WriteValue("x");
    try {
        composer.AddAttr("b", "c");
        FAIL() << "attribute after the start tag";
    } catch (const SOAPException& e) {
        EXPECT_STREQ(e.What().Str(), "XML serialization error.  Adding attribute when not in start tag.");
    }
}

TEST(SOAPParser, ReadsBackWhatWasComposed)
{
    SOAPEnvelope original;
    original.GetHeader().AddHeader(SOAPQName("Method", "urn:t")) << "Route";
    SOAPMethod& method = original.GetBody().GetMethod();
    method.SetName("Route", "urn:m");
    SOAPParameter& target = method.AddParameter("target");
    target.AddParameter("host") << "d\xC3\xA9v <&> '\"'\r";
    target.AddParameter("port") << 8080;
    method.AddParameter("missing") << static_cast<const char*>(nullptr);

    TextTransport transport(ComposeEnvelope(original));
    SOAPParser parser;
    SOAPEnvelope parsed;
    parser.Parse(parsed, transport);

    EXPECT_STREQ(parsed.GetHeader().GetHeader(SOAPQName("Method", "urn:t")).GetString().Str(), "Route");
    const SOAPMethod& m = parsed.GetBody().GetMethod();
    EXPECT_TRUE(m.GetName() == SOAPQName("Route", "urn:m"));
    const SOAPParameter& t = m.GetParameter("target");
    EXPECT_TRUE(t.IsStruct());
    EXPECT_STREQ(t.GetParameter("host").GetString().Str(), "d\xC3\xA9v <&> '\"'\r");
    EXPECT_EQ(t.GetParameter("port").GetInt(), 8080);
    EXPECT_TRUE(*t.GetParameter("port").GetAttributes().Find(XMLSchema2001::type) == XMLSchema2001::int_);
    EXPECT_TRUE(m.GetParameter("missing").IsNull());
    EXPECT_FALSE(parsed.GetBody().IsFault());
}

TEST(SOAPParser, PrefixesResolveInScopeAcrossDocuments)
{
    const std::string longUri = "urn:" + std::string(300, 'l'); // too long to be kept for the process
    const std::string xml = std::string(kEnvelopeStart) +
        "<E:Body><m:X xmlns:m=\"urn:m\" xmlns:p=\"urn:outer\">"
        "<a xmlns:p=\"urn:inner\" s:type=\"p:t\">1</a><b s:type=\"p:t\">2</b>"
        "<c xmlns:q=\"" +
        longUri +
        "\" s:type=\"q:t\"><q:d>3</q:d></c><e s:type=\"q:t\">4</e>"
        "</m:X></E:Body></E:Envelope>";
    for (int round = 0; round < 2; ++round) { // the second parse reuses the first one's storage
        TextTransport transport(xml);
        SOAPParser parser;
        SOAPEnvelope parsed;
        parser.Parse(parsed, transport);
        const SOAPMethod& m = parsed.GetBody().GetMethod();
        auto type = [&](const SOAPParameter& p) { return *p.GetAttributes().Find(XMLSchema2001::type); };
        EXPECT_TRUE(type(m.GetParameter("a")) == SOAPQName("t", "urn:inner"));
        EXPECT_TRUE(type(m.GetParameter("b")) == SOAPQName("t", "urn:outer"));
        EXPECT_TRUE(type(m.GetParameter("c")) == SOAPQName("t", longUri.c_str()));
        EXPECT_TRUE(m.GetParameter("c").GetParameter("d").GetName() == SOAPQName("d", longUri.c_str()));
        EXPECT_STREQ(type(m.GetParameter("e")).GetName().Str(), "q:t"); // out of scope: kept as text
        EXPECT_TRUE(m.GetName() == SOAPQName("X", "urn:m"));
    }
}

TEST(SOAPString, SharedTextIsCopiedBeforeItChanges)
{
    SOAPQName type = XMLSchema2001::type;
    type.GetNamespace().Append("#x");
    type.GetName().Str()[0] = 'T';
    EXPECT_STREQ(type.GetNamespace().Str(), "http://www.w3.org/2001/XMLSchema-instance#x");
    EXPECT_STREQ(type.GetName().Str(), "Type");
    EXPECT_STREQ(XMLSchema2001::type.GetNamespace().Str(), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_STREQ(XMLSchema2001::type.GetName().Str(), "type");

    SOAPString nil = XMLSchema2001::nil.GetName();
    nil.Empty();
    EXPECT_TRUE(nil == "");
    EXPECT_EQ(XMLSchema2001::nil.GetName().Length(), 3u);

    // Names parsed from two documents in the same namespace do not share changes either.
    SOAPEnvelope parsed[2];
    for (SOAPEnvelope& envelope : parsed) {
        TextTransport transport(std::string(kEnvelopeStart) +
                                "<E:Body><m:X xmlns:m=\"urn:shared\"><a s:type=\"y:int\">1</a></m:X></E:Body>"
                                "</E:Envelope>");
        SOAPParser parser;
        parser.Parse(envelope, transport);
    }
    parsed[0].GetBody().GetMethod().GetName().GetNamespace().Str()[4] = 'S';
    EXPECT_STREQ(parsed[0].GetBody().GetMethod().GetNamespace().Str(), "urn:Shared");
    EXPECT_STREQ(parsed[1].GetBody().GetMethod().GetNamespace().Str(), "urn:shared");
}

TEST(SOAPHashMap, IteratesInBucketOrderAsItGrowsAndShrinks)
{
    // Keys in hash-bucket order (31 buckets), colliding keys in insertion order.
    auto expected = [](std::vector<std::string> keys) {
        std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
            return SOAPHashString(a.c_str()) % 31 < SOAPHashString(b.c_str()) % 31;
        });
        return keys;
    };
    auto order = [](const SOAPHashMap<SOAPString, int>& map) {
        std::vector<std::string> keys;
        for (auto it = map.Begin(); it; ++it)
            keys.push_back(it.Key().Str());
        return keys;
    };
    std::vector<std::string> keys;
    SOAPHashMap<SOAPString, int> map;
    for (int i = 0; i < 20; ++i) { // "a" and "~" collide in bucket 4 (97 and 126 mod 31)
        keys.push_back(i % 5 == 0 ? std::string(1 + i / 5, i % 2 ? '~' : 'a') : "k" + std::to_string(i * 7));
        map.Add(keys.back().c_str(), i);
        ASSERT_EQ(order(map), expected(keys)) << "after " << keys.size() << " keys";
        ASSERT_EQ(*map.Find(keys.front().c_str()), 0);
    }
    SOAPHashMap<SOAPString, int> small;
    for (const char* key : {"type", "nil", "actor", "x"})
        small[key] = 1;
    EXPECT_TRUE(small.Remove("nil"));
    EXPECT_FALSE(small.Remove("nil"));
    small["nil"] = 2;
    SOAPHashMap<SOAPString, int> copy = small;
    EXPECT_EQ(order(copy), expected({"type", "actor", "x", "nil"}));
    EXPECT_EQ(copy.Size(), 4u);
    copy.Clear();
    EXPECT_FALSE(copy.Begin());
    EXPECT_FALSE(copy.Find("type"));
}

TEST(SOAPParser, ParsesLargeDocumentsRepeatedlyOnThreadsThatEnd)
{
    // Many declarations and long names make expat grow its tables and buffers past what a
    // thread keeps for the next document; each thread ends with its parser kept.
    std::string xml = std::string(kEnvelopeStart) + "<E:Header>";
    for (int i = 0; i < 200; ++i) {
        std::string uri = "urn:h" + std::to_string(i) + std::string(static_cast<size_t>(i % 50) * 20, 'u');
        xml += "<h:e" + std::to_string(i) + " xmlns:h=\"" + uri + "\" s:type=\"y:string\">v" + std::to_string(i) +
            "</h:e" + std::to_string(i) + ">";
    }
    xml +=
        "</E:Header><E:Body><m:X xmlns:m=\"urn:m\"><t>" + std::string(5000, 't') + "</t></m:X></E:Body></E:Envelope>";
    auto parseSome = [&] {
        for (int round = 0; round < 20; ++round) {
            TextTransport transport(xml, "text/xml", 1024);
            SOAPParser parser;
            SOAPEnvelope parsed;
            parser.Parse(parsed, transport);
            const SOAPHeader::Headers& headers = parsed.GetHeader().GetAllHeaders();
            ASSERT_EQ(headers.Size(), 200u);
            EXPECT_STREQ(headers[size_t{199}]->GetString().Str(), "v199");
            EXPECT_EQ(headers[size_t{49}]->GetName().GetNamespace().Length(),
                      7u + 49u * 20u); // "urn:h49" and its padding
            EXPECT_EQ(parsed.GetBody().GetMethod().GetParameter("t").GetString().Length(), 5000u);
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(parseSome);
    parseSome();
    for (std::thread& t : threads)
        t.join();
}

TEST(SOAPParser, RefusesMalformedTruncatedAndHostileInput)
{
    const std::string body = "<E:Body><m:X xmlns:m=\"urn:m\"><a>1</a></m:X></E:Body></E:Envelope>";
    std::string deep = std::string(kEnvelopeStart) + "<E:Body><m:X xmlns:m=\"urn:m\">";
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    const std::string laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE E [<!ENTITY a \"aaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;"
        "&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
        "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"
        "&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
        "<E:Envelope xmlns:E=\"http://schemas.xmlsoap.org/soap/envelope/\"><E:Body><x>&f;&f;&f;&f;</x></E:Body>"
        "</E:Envelope>";
    struct Case {
        std::string xml;
        const char* contentType;
        std::string error;
    } cases[] = {
        {"", "text/xml", "Error while parsing SOAP XML payload: no element found"},
        {std::string(kEnvelopeStart) + "<E:Body><m:X xmlns:m=\"urn:m\"><a>1</a>", "text/xml",
         "Error while parsing SOAP XML payload: no element found"},
        {std::string(kEnvelopeStart) + "<E:Body></m:X>", "text/xml",
         "Error while parsing SOAP XML payload: mismatched tag"},
        {"<html><body/></html>", "text/xml", "Unknown SOAP response tag: html"},
        {std::string(kEnvelopeStart) + "<E:Trailer/>" + body, "text/xml",
         "Unknown tag in SOAP Envelope: http://schemas.xmlsoap.org/soap/envelope/#Trailer"},
        {std::string(kEnvelopeStart) + body, "text/xml; charset=utf-8",
         "Unexpected content type, only support text/xml: text/xml; charset=utf-8"},
        {deep, "text/xml", "Error while parsing SOAP XML payload: elements nested too deeply"},
        {std::string(kEnvelopeStart) + "<E:Body><p:X/></E:Body></E:Envelope>", "text/xml",
         "Error while parsing SOAP XML payload: unbound prefix"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseError(c.xml, c.contentType), c.error) << c.xml.substr(0, 80);
    EXPECT_NE(ParseError(laughs).find("Error while parsing SOAP XML payload"), std::string::npos);
    EXPECT_EQ(ParseError(std::string(kEnvelopeStart) + body), "(parsed)");
}

TEST(SOAPParser, FaultsAreFlaggedAndTheProxyThrowsThem)
{
    SOAPEnvelope faulty;
    faulty.GetBody().GetFault().SetFaultCode("SOAP-ENV:Server");
    faulty.GetBody().GetFault().SetFaultString("boom");
    faulty.GetBody().GetFault().SetFaultActor("urn:me");
    faulty.GetBody().SetIsFault();
    TextTransport transport(ComposeEnvelope(faulty));
    SOAPProxy proxy(&transport);
    try {
        proxy.GetResponse();
        FAIL() << "a fault answer must throw";
    } catch (const SOAPFaultException& e) {
        EXPECT_STREQ(e.What().Str(), "SOAP Fault: boom: urn:me");
        EXPECT_STREQ(e.GetFault().GetFaultCode()->GetString().Str(), "SOAP-ENV:Server");
    }
    SOAPProxy empty;
    try {
        empty.Execute();
        FAIL();
    } catch (const SOAPException& e) {
        EXPECT_STREQ(e.What().Str(), "No transport!");
    }
}

TEST(SOAPTypeTraits, ConversionTextsAndValues)
{
    auto error = [](auto fn) -> std::string {
        try {
            fn();
        } catch (const SOAPException& e) {
            return e.What().Str();
        }
        return "(no error)";
    };
    SOAPParameter strukt;
    strukt.AddParameter("x") << 1;
    SOAPParameter empty;
    SOAPParameter nil;
    nil << static_cast<const char*>(nullptr);
    SOAPParameter text;
    text << "12abc";
    SOAPParameter big;
    big << "4294967296";
    SOAPParameter maybe;
    maybe << "TRUE";
    unsigned int u;
    int i;
    bool b;
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {error([&] { strukt >> u; }), "Cannot convert a struct to a unsigned int."},
        {error([&] { empty >> u; }), "Cannot convert null value to unsigned int."},
        {error([&] { nil >> u; }), "Cannot convert null value to unsigned int."},
        {error([&] { text >> u; }), "Could not convert string to unsigned integer: '12abc'"},
        {error([&] { big >> u; }), "Unsigned integer overflow: 4294967296"},
        {error([&] { strukt >> i; }), "Cannot convert a struct to a string."},
        {error([&] { empty >> i; }), "Cannot convert null value to integer."},
        {error([&] { text >> i; }), "Could not convert string to integer: '12abc'"},
        {error([&] { big >> i; }), "Integer overflow: 4294967296"},
        {error([&] { empty >> b; }), "Cannot convert null value to a boolean."},
        {error([&] { maybe >> b; }), "Could not convert value to boolean: TRUE"},
        {error([&] { strukt.GetParameter("nope"); }), "Could not find element by name: nope"},
        {error([&] { strukt.GetParameter(size_t{3}); }),
         "Array index out of bounds while trying to access  element 3 (out of 1) on parameter (null)."},
        {error([&] { SOAPHeader().GetHeader(SOAPQName("Nope")); }), "Could not find header {(null)}:Nope"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);

    SOAPParameter p;
    p << 4294967295u;
    EXPECT_STREQ(p.GetString().Str(), "4294967295");
    p >> u;
    EXPECT_EQ(u, 4294967295u);
    p << " -42 ";
    EXPECT_EQ(p.GetInt(), -42);
    p << "1";
    EXPECT_TRUE(p.GetBoolean());
    p << 2.5;
    EXPECT_DOUBLE_EQ(p.GetDouble(), 2.5);
    EXPECT_TRUE(SOAPString() == SOAPString());
    EXPECT_FALSE(SOAPString() == SOAPString(""));
    EXPECT_TRUE(SOAPQName("a") == SOAPQName("a", ""));
}

TEST(SOAPMethod, SoapActionFromTheFourArgumentConstructor)
{
    EXPECT_STREQ(SOAPMethod("echo", "urn:x").GetSoapAction().Str(), "urn:x#echo");
    EXPECT_STREQ(SOAPMethod("echo", "urn:x", "urn:x#", true).GetSoapAction().Str(), "urn:x#echo");
    EXPECT_STREQ(SOAPMethod("echo", "urn:x", "urn:x/", false).GetSoapAction().Str(), "urn:x/");
    SOAPResponse response;
    response.SetMethod(SOAPMethod("echo", "urn:x"));
    EXPECT_TRUE(response.GetBody().GetMethod().GetName() == SOAPQName("echoResponse", "urn:x"));
}
