// The library's exceptions, their common report and the structured-exception report,
// the archive transport and the debugger.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace EasySoap;
using quillon_test::ReportCapture;

namespace {

EXCEPTION_RECORD Record(DWORD code, void* address, ULONG_PTR rw, ULONG_PTR target)
{
    EXCEPTION_RECORD record{};
    record.ExceptionCode = code;
    record.ExceptionAddress = address;
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = rw;
    record.ExceptionInformation[1] = target;
    return record;
}

std::string Report(const std::function<void()>& thrower)
{
    ReportCapture capture;
    try {
        thrower();
    } catch (...) {
        ReportCaughtException();
    }
    auto texts = capture.Texts();
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? "" : texts[0];
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Built with -fnon-call-exceptions: the fault leaves as a CSE_Exception.
__attribute__((noinline, no_sanitize("undefined", "address", "thread"))) int ReadThrough(volatile int* p)
{
    return *p;
}

} // namespace

TEST(CorvaneException, KeepsTextAndThrowSite)
{
    CCorvaneException e("broken", "file.cpp", 42);
    EXPECT_STREQ(e.what(), "broken");
    EXPECT_EQ(e.GetFile(), "file.cpp");
    EXPECT_EQ(e.GetLine(), 42);
    CCorvaneException copy = e;
    EXPECT_STREQ(copy.what(), "broken");
}

TEST(Win32StlException, FormatsTheLastErrorWithBoostFormat)
{
    struct Case {
        DWORD error;
        const char* text;
    } cases[] = {
        {ERROR_INVALID_WINDOW_HANDLE, "Win32 Error (1400) \"Invalid window handle.\""},
        {ERROR_INVALID_THREAD_ID, "Win32 Error (1444) \"Invalid thread identifier.\""},
        {4242, "Win32 Error (4242) \"Unrecognized\""},
        {0x80070578u, "Win32 Error (2147943800) \"Invalid window handle.\""}, // low 16 bits pick the text
    };
    for (const Case& c : cases) {
        ::SetLastError(c.error);
        CWin32StlException e(__FILE__, __LINE__);
        EXPECT_STREQ(e.what(), c.text);
    }
    try {
        ::SetLastError(ERROR_INVALID_THREAD_ID);
        throw CWin32StlException(__FILE__, __LINE__);
    } catch (const CCorvaneException& e) { // a CCorvaneException clause catches it
        EXPECT_STREQ(e.what(), "Win32 Error (1444) \"Invalid thread identifier.\"");
    }
}

TEST(SEException, ReportTexts)
{
    struct Case {
        EXCEPTION_RECORD record;
        const char* text;
    } cases[] = {
        {Record(EXCEPTION_ACCESS_VIOLATION, reinterpret_cast<void*>(0x401A2B), 0, 0),
         "WIN32 Exception 0xC0000005 at address 0x00401A2B.\n\n"
         "Access Violation.  Check pointer values and array indexes.\n"
         "A READ occured from inaccessible address 0x00000000"},
        {Record(EXCEPTION_ACCESS_VIOLATION, reinterpret_cast<void*>(0x7FFF12345678), 1, 0xDEADBEEF0),
         "WIN32 Exception 0xC0000005 at address 0x7FFF12345678.\n\n"
         "Access Violation.  Check pointer values and array indexes.\n"
         "A WRITE occured to inaccessible address 0xDEADBEEF0"},
        {Record(EXCEPTION_INT_DIVIDE_BY_ZERO, reinterpret_cast<void*>(0x10), 0, 0),
         "WIN32 Exception 0xC0000094 at address 0x00000010.\n\nDivision by Zero."},
        {Record(0xE06D7363, nullptr, 0, 0), "WIN32 Exception 0xE06D7363 at address 0x00000000.\n\n<No Description>"},
    };
    for (const Case& c : cases) {
        CSE_Exception e(c.record.ExceptionCode, &c.record);
        EXPECT_EQ(e.ReportText(), c.text);
        EXPECT_EQ(Report([&] { throw e; }), c.text);
    }
    EXPECT_STREQ(CSE_Exception::Description(EXCEPTION_ARRAY_BOUNDS_EXCEEDED),
                 "Array Bounds Exceeded.  Check array indexes.");
}

TEST(SEException, NullReadInAGuardedOperationIsReported)
{
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer keeps treating a thread whose exception left a signal handler as still
    // inside it; the report texts are covered above and this runs in the other builds.
    GTEST_SKIP() << "fault translation is not run under ThreadSanitizer";
#endif
    std::string text;
    std::thread worker([&] {
        _set_se_translator(&CSE_Exception::Translator);
        text = Report([] { ReadThrough(nullptr); });
        _set_se_translator(nullptr);
    });
    worker.join();
    EXPECT_EQ(text.rfind("WIN32 Exception 0xC0000005 at address 0x", 0), 0u) << text;
    EXPECT_NE(text.find("Access Violation.  Check pointer values and array indexes.\n"
                        "A READ occured from inaccessible address 0x00000000"),
              std::string::npos)
        << text;
}

TEST(CommonReport, CatchOrderAndIcons)
{
    ReportCapture capture;
    auto report = [](const std::function<void()>& thrower) {
        try {
            thrower();
        } catch (...) {
            ReportCaughtException();
        }
    };
    report([] { throw CCorvaneException("own failure", __FILE__, __LINE__); });
    report([] { throw CWin32StlException(ERROR_INVALID_WINDOW_HANDLE, __FILE__, __LINE__); });
    report([] { AfxThrowFileException(CFileException::fileNotFound, -1, "gone.xml"); }); // reported, then deleted
    report([] { throw 7; });
    report([] { throw SOAPException("not named by this guard"); });
    EXPECT_EQ(capture.Texts(),
              (std::vector<std::string>{"own failure", "Win32 Error (1400) \"Invalid window handle.\"",
                                        "'gone.xml' was not found.", "Unknown Exception!", "Unknown Exception!"}));
    EXPECT_EQ(
        capture.Types(),
        (std::vector<UINT>{MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, MB_OK, MB_ICONEXCLAMATION, MB_ICONEXCLAMATION}));
}

TEST(TransformSOAPException, RethrowsWithTheCallersLocation)
{
    SOAPException soap("bad %s", "thing");
    try {
        TransformSOAPException(soap, "caller.cpp", 77);
    } catch (const CCorvaneException& e) {
        EXPECT_STREQ(e.what(), "Caught SOAPException:\n\n bad thing\n\ncaller.cpp (77)");
        EXPECT_NE(e.GetFile().find("Quillon.cpp"), std::string::npos);
    }
}

TEST(SOAPArchiveTransport, CarriesAnEnvelopeThroughAnArchive)
{
    SOAPMethod method("Store", namespaceURI_SOAPMethods);
    method.AddParameter("text") << "kept";
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CSOAPArchiveTransport transport(ar);
        SOAPProxy proxy(&transport);
        SOAPEnvelope envelope;
        envelope.GetBody().SetMethod(method);
        proxy.SendRequest(envelope);
        EXPECT_STREQ(transport.GetCharset(), "UTF-8");
        EXPECT_STREQ(transport.GetContentType(), "text/xml");
    }
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load);
    CSOAPArchiveTransport transport(ar);
    SOAPParser parser;
    SOAPEnvelope parsed;
    parser.Parse(parsed, transport);
    EXPECT_STREQ(parsed.GetBody().GetMethod().GetParameter("text").GetString().Str(), "kept");
}

TEST(SOAPDebugger, WriteMethodToFileReplacesTheFile)
{
    char path[] = "/tmp/quillon-debugger-XXXXXX";
    int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string old(4096, 'x');
    ASSERT_EQ(::write(fd, old.data(), old.size()), static_cast<ssize_t>(old.size()));
    ::close(fd);

    SOAPMethod method("Dump", "urn:dbg");
    method.AddParameter("n") << 3;
    CSOAPDebugger debugger;
    debugger.WriteMethodToFile(method, path);
    XMLComposer composer;
    method.WriteSOAPPacket(composer);
    EXPECT_EQ(ReadFile(path), std::string(composer.GetBytes(), composer.GetLength()));
    ::unlink(path);

    try {
        debugger.WriteMethodToFile(method, "/nonexistent-dir/x.xml");
        FAIL() << "a file error must reach the caller";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}
