#include "Quillon.h"

#include <boost/format.hpp>
#include <cinttypes>
#include <cstdio>

const char* const namespaceURI_SOAPMethods = "urn:ferrule:soap-methods";
const char* const namespaceURI_SOAPTypes = "urn:ferrule:soap-types";

// ---- Exceptions --------------------------------------------------------------------------

CCorvaneException::CCorvaneException(const std::string& message, const char* file, int line)
    : std::runtime_error(message)
    , m_strFile(file ? file : "")
    , m_nLine(line)
{ }
CCorvaneException::~CCorvaneException() = default;

CWin32StlException::CWin32StlException(const char* file, int line)
    : CWin32StlException(::GetLastError(), file, line)
{ }
CWin32StlException::CWin32StlException(DWORD dwError, const char* file, int line)
    : CCorvaneException(Win32ErrorText(dwError), file, line)
{ }
CWin32StlException::~CWin32StlException() = default;

std::string CWin32StlException::Win32ErrorText(DWORD dwError)
{
    char buffer[512];
    std::string text;
    if (::FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, LOWORD(dwError),
                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, sizeof buffer, nullptr)) {
        for (const char* p = buffer; *p; ++p)
            if (*p != '\r' && *p != '\n')
                text += *p;
    } else {
        text = "Unrecognized";
    }
    return (boost::format("Win32 Error (%1%) \"%2%\"") % dwError % text).str();
}

CSE_Exception::CSE_Exception(unsigned int nSE, const EXCEPTION_RECORD* pRecord)
    : m_nSE(nSE)
    , m_record{}
{
    if (pRecord)
        m_record = *pRecord;
}

const char* CSE_Exception::Description(unsigned int nSE)
{
    switch (nSE) {
    case EXCEPTION_ACCESS_VIOLATION: return "Access Violation.  Check pointer values and array indexes.";
    case EXCEPTION_DATATYPE_MISALIGNMENT: return "EXCEPTION_DATATYPE_MISALIGNMENT";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "Array Bounds Exceeded.  Check array indexes.";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "Division by Zero.";
    case EXCEPTION_INT_OVERFLOW: return "Integer Operation Overflow.";
    case EXCEPTION_PRIV_INSTRUCTION: return "EXCEPTION_PRIV_INSTRUCTION";
    case EXCEPTION_IN_PAGE_ERROR: return "EXCEPTION_IN_PAGE_ERROR";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case EXCEPTION_NONCONTINUABLE_EXCEPTION: return "EXCEPTION_NONCONTINUABLE_EXCEPTION";
    case EXCEPTION_STACK_OVERFLOW: return "Stack Overflow.";
    case EXCEPTION_INVALID_DISPOSITION: return "EXCEPTION_INVALID_DISPOSITION";
    case EXCEPTION_GUARD_PAGE: return "EXCEPTION_GUARD_PAGE";
    case EXCEPTION_INVALID_HANDLE: return "Invalid Handle.";
    case EXCEPTION_FLT_DENORMAL_OPERAND: return "EXCEPTION_FLT_DENORMAL_OPERAND";
    case EXCEPTION_FLT_DIVIDE_BY_ZERO: return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    case EXCEPTION_FLT_INEXACT_RESULT: return "EXCEPTION_FLT_INEXACT_RESULT";
    case EXCEPTION_FLT_INVALID_OPERATION: return "EXCEPTION_FLT_INVALID_OPERATION";
    case EXCEPTION_FLT_OVERFLOW: return "EXCEPTION_FLT_OVERFLOW";
    case EXCEPTION_FLT_STACK_CHECK: return "EXCEPTION_FLT_STACK_CHECK";
    case EXCEPTION_FLT_UNDERFLOW: return "EXCEPTION_FLT_UNDERFLOW";
    default: return nullptr;
    }
}

std::string CSE_Exception::ReportText() const
{
    // Addresses print at least eight upper-case digits and every digit of a 64-bit one.
    char start[128];
    std::snprintf(start, sizeof start, "WIN32 Exception 0x%X at address 0x%.8" PRIXPTR ".\n\n", m_nSE,
                  reinterpret_cast<uintptr_t>(m_record.ExceptionAddress));
    const char* known = Description(m_nSE);
    std::string text = std::string(start) + (known ? known : "<No Description>");
    if (m_nSE == EXCEPTION_ACCESS_VIOLATION) {
        bool read = m_record.ExceptionInformation[0] == 0;
        char line[128];
        std::snprintf(line, sizeof line, "\nA %s occured %s inaccessible address 0x%.8" PRIXPTR,
                      read ? "READ" : "WRITE", read ? "from" : "to",
                      static_cast<uintptr_t>(m_record.ExceptionInformation[1]));
        text += line;
    }
    return text;
}

void CSE_Exception::Translator(unsigned int nSE, EXCEPTION_POINTERS* pExp)
{
    throw CSE_Exception(nSE, pExp ? pExp->ExceptionRecord : nullptr);
}

void TransformSOAPException(EasySoap::SOAPException& e, const char* file, int line)
{
    const char* what = e.What().Str();
    std::string message =
        (boost::format("Caught SOAPException:\n\n %s\n\n%s (%i)") % (what ? what : "") % (file ? file : "") % line)
            .str();
    throw CCorvaneException(message, __FILE__, __LINE__);
}

void ReportCaughtException()
{
    try {
        throw;
    } catch (const CCorvaneException& e) {
        AfxMessageBox(e.what(), MB_ICONEXCLAMATION);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    } catch (const CSE_Exception& e) {
        AfxMessageBox(e.ReportText().c_str(), MB_ICONEXCLAMATION);
    } catch (...) {
        AfxMessageBox("Unknown Exception!", MB_ICONEXCLAMATION);
    }
}

// ---- Archive transport ---------------------------------------------------------------------

namespace EasySoap {

CSOAPArchiveTransport::CSOAPArchiveTransport(CArchive& ar)
    : m_ar(ar)
{ }
CSOAPArchiveTransport::~CSOAPArchiveTransport() = default;
const char* CSOAPArchiveTransport::GetCharset() const
{
    return "UTF-8";
}
const char* CSOAPArchiveTransport::GetContentType() const
{
    return "text/xml";
}
size_t CSOAPArchiveTransport::Read(char* buffer, size_t buffsize)
{
    return m_ar.Read(buffer, static_cast<UINT>(buffsize));
}
size_t CSOAPArchiveTransport::Write(const SOAPMethod&, const char* payload, size_t payloadsize)
{
    m_ar.Write(payload, static_cast<UINT>(payloadsize));
    return payloadsize;
}

} // namespace EasySoap

// ---- Debugger ------------------------------------------------------------------------------

CSOAPDebugger::CSOAPDebugger()
    : m_nReserved(0)
{ }
CSOAPDebugger::CSOAPDebugger(const CSOAPDebugger& other) = default;
CSOAPDebugger::~CSOAPDebugger() = default;
CSOAPDebugger& CSOAPDebugger::operator=(const CSOAPDebugger& other) = default;

void CSOAPDebugger::WriteMethodToFile(EasySoap::SOAPMethod method, const char* szFileName)
{
    EasySoap::XMLComposer composer;
    method.WriteSOAPPacket(composer);
    CFile file(szFileName, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write(composer.GetBytes(), composer.GetLength());
    file.Close();
}
