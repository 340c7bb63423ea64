// Feeds arbitrary bytes to the SOAP parser as an envelope. Whatever it accepts must
// compose into XML that parses again, and a second round must not change it.

#include <easysoap/SOAP.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class BytesTransport : public EasySoap::SOAPTransport {
public:
    explicit BytesTransport(std::string text)
        : m_text(std::move(text))
    { }
    const char* GetCharset() const override { return "UTF-8"; }
    const char* GetContentType() const override { return "text/xml"; }
    size_t Read(char* buffer, size_t size) override
    {
        size_t n = std::min(size, m_text.size() - m_pos);
        m_text.copy(buffer, n, m_pos);
        m_pos += n;
        return n;
    }
    size_t Write(const EasySoap::SOAPMethod&, const char*, size_t size) override { return size; }

private:
    std::string m_text;
    size_t m_pos = 0;
};

bool Parse(const std::string& text, EasySoap::SOAPEnvelope& envelope)
{
    BytesTransport transport(text);
    EasySoap::SOAPParser parser;
    try {
        parser.Parse(envelope, transport);
        return true;
    } catch (const EasySoap::SOAPException&) {
        return false;
    }
}

std::string Compose(const EasySoap::SOAPEnvelope& envelope)
{
    EasySoap::XMLComposer composer;
    envelope.WriteSOAPPacket(composer);
    return std::string(composer.GetBytes(), composer.GetLength());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EasySoap::SOAPEnvelope first;
    if (!Parse(std::string(reinterpret_cast<const char*>(data), size), first))
        return 0;
    // Reading values must throw, never crash.
    const EasySoap::SOAPMethod& method = first.GetBody().GetMethod();
    for (size_t i = 0; i < method.GetNumParameters(); ++i) {
        try {
            unsigned int u;
            method.GetParameter(i) >> u;
            (void)method.GetParameter(i).GetBoolean();
        } catch (const EasySoap::SOAPException&) { }
    }
    std::string once = Compose(first);
    EasySoap::SOAPEnvelope second;
    if (!Parse(once, second))
        std::abort();
    std::string twice = Compose(second);
    EasySoap::SOAPEnvelope third;
    if (!Parse(twice, third) || Compose(third) != twice)
        std::abort();
    return 0;
}
