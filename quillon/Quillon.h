// The router library's error model and its two small utilities: the exception classes,
// the common report of a caught exception, the archive transport and the debugger.
#pragma once

#include "quillon_export.h"

#include <afxwin.h>
#include <easysoap/SOAP.h>

#include <cstdint>
#include <stdexcept>
#include <string>

extern QUILLON_API const char* const namespaceURI_SOAPMethods; // "urn:ferrule:soap-methods"
extern QUILLON_API const char* const namespaceURI_SOAPTypes;   // "urn:ferrule:soap-types"

// A failure detected by the router: its text plus the source file and line of the throw.
class QUILLON_API CCorvaneException : public std::runtime_error {
public:
    CCorvaneException(const std::string& message, const char* file, int line);
    ~CCorvaneException() override;
    const std::string& GetFile() const { return m_strFile; }
    int32_t GetLine() const { return m_nLine; }

private:
    std::string m_strFile;
    int32_t m_nLine;
};

// A platform call failed; the text is "Win32 Error (<code>) \"<text>\"" for the calling
// thread's last error.
class QUILLON_API CWin32StlException : public CCorvaneException {
public:
    CWin32StlException(const char* file, int line);
    CWin32StlException(DWORD dwError, const char* file, int line);
    ~CWin32StlException() override;
    static std::string Win32ErrorText(DWORD dwError);
};

// A processor fault turned into an exception by the per-thread translator.
class QUILLON_API CSE_Exception {
public:
    CSE_Exception(unsigned int nSE, const EXCEPTION_RECORD* pRecord);
    unsigned int GetSeNumber() const { return m_nSE; }
    const EXCEPTION_RECORD& GetRecord() const { return m_record; }
    // The report: code, faulting address, description and for access violations the
    // READ/WRITE line.
    std::string ReportText() const;
    // Table text for a code, or null when the code has none.
    static const char* Description(unsigned int nSE);
    // Install with _set_se_translator in each thread that wants faults as exceptions.
    static void Translator(unsigned int nSE, EXCEPTION_POINTERS* pExp);

private:
    unsigned int m_nSE;
    EXCEPTION_RECORD m_record;
};

// Rethrows a SOAP library exception as CCorvaneException naming the caller's location.
[[noreturn]] QUILLON_API void TransformSOAPException(EasySoap::SOAPException& e, const char* file, int line);

// The common report, for use inside a catch clause: CCorvaneException and CSE_Exception
// in a box with the exclamation icon, class-library exceptions by their own report (then
// deleted), anything else as "Unknown Exception!".
QUILLON_API void ReportCaughtException();

namespace EasySoap {

// A SOAP transport over a class-library archive.
class QUILLON_API CSOAPArchiveTransport : public SOAPTransport {
public:
    explicit CSOAPArchiveTransport(CArchive& ar);
    ~CSOAPArchiveTransport() override;
    const char* GetCharset() const override;
    const char* GetContentType() const override;
    size_t Read(char* buffer, size_t buffsize) override;
    size_t Write(const SOAPMethod& method, const char* payload, size_t payloadsize) override;

private:
    CArchive& m_ar;
};

} // namespace EasySoap

class QUILLON_API CSOAPDebugger {
public:
    CSOAPDebugger();
    CSOAPDebugger(const CSOAPDebugger& other);
    ~CSOAPDebugger();
    CSOAPDebugger& operator=(const CSOAPDebugger& other);
    // Writes the method's SOAP packet to the file, replacing what it held; file errors are
    // thrown as CFileException*.
    void WriteMethodToFile(EasySoap::SOAPMethod method, const char* szFileName);

private:
    int m_nReserved;
};
