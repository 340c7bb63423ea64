#include "afx.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

// ---- Last error, system texts ------------------------------------------------------------

namespace {
thread_local DWORD t_lastError = 0;

const char* SystemText(DWORD code)
{
    switch (code) {
    case ERROR_SUCCESS: return "The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND: return "The system cannot find the file specified.";
    case ERROR_ACCESS_DENIED: return "Access is denied.";
    case ERROR_INVALID_HANDLE: return "The handle is invalid.";
    case ERROR_NOT_ENOUGH_MEMORY: return "Not enough memory resources are available to process this command.";
    case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
    case ERROR_INVALID_WINDOW_HANDLE: return "Invalid window handle.";
    case ERROR_INVALID_THREAD_ID: return "Invalid thread identifier.";
    default: return nullptr;
    }
}
} // namespace

DWORD GetLastError()
{
    return t_lastError;
}
void SetLastError(DWORD dwErrCode)
{
    t_lastError = dwErrCode;
}

DWORD FormatMessage(DWORD dwFlags, LPCVOID, DWORD dwMessageId, DWORD, LPTSTR lpBuffer, DWORD nSize, va_list*)
{
    const char* text = (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM) ? SystemText(dwMessageId) : nullptr;
    if (!text) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    std::string full = std::string(text) + "\r\n";
    if (!lpBuffer || nSize <= full.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::memcpy(lpBuffer, full.c_str(), full.size() + 1);
    return static_cast<DWORD>(full.size());
}

// ---- BSTR --------------------------------------------------------------------------------

namespace {
// Layout: [UINT byte length][bytes][NUL]; the BSTR points at the bytes.
BSTR AllocBstr(const char* data, UINT len)
{
    char* block = static_cast<char*>(::operator new(sizeof(UINT) + len + 1, std::nothrow));
    if (!block)
        return nullptr;
    std::memcpy(block, &len, sizeof(UINT));
    if (data && len)
        std::memcpy(block + sizeof(UINT), data, len);
    else if (len)
        std::memset(block + sizeof(UINT), 0, len);
    block[sizeof(UINT) + len] = '\0';
    return block + sizeof(UINT);
}
} // namespace

BSTR SysAllocString(const char* psz)
{
    if (!psz)
        return nullptr;
    return AllocBstr(psz, static_cast<UINT>(std::strlen(psz)));
}
BSTR SysAllocStringLen(const char* pch, UINT cch)
{
    return AllocBstr(pch, cch);
}
BSTR SysAllocStringByteLen(const char* psz, UINT len)
{
    return AllocBstr(psz, len);
}
UINT SysStringLen(BSTR bstr)
{
    return SysStringByteLen(bstr);
}
UINT SysStringByteLen(BSTR bstr)
{
    if (!bstr)
        return 0;
    UINT len;
    std::memcpy(&len, bstr - sizeof(UINT), sizeof(UINT));
    return len;
}
void SysFreeString(BSTR bstr)
{
    if (bstr)
        ::operator delete(bstr - sizeof(UINT));
}

// ---- Hooks -------------------------------------------------------------------------------

namespace {
std::mutex g_hookMutex;
AFX_DEBUG_OUTPUT_HOOK g_debugHook = nullptr;
void* g_debugContext = nullptr;
AFX_REPORT_HOOK g_reportHook = nullptr;
void* g_reportContext = nullptr;
} // namespace

void AfxSetDebugOutputHook(AFX_DEBUG_OUTPUT_HOOK hook, void* context)
{
    std::lock_guard lock(g_hookMutex);
    g_debugHook = hook;
    g_debugContext = context;
}

BOOL AfxIsDebugOutputOn()
{
    std::lock_guard lock(g_hookMutex);
    return g_debugHook != nullptr;
}

void OutputDebugString(LPCTSTR lpOutputString)
{
    AFX_DEBUG_OUTPUT_HOOK hook;
    void* context;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_debugHook;
        context = g_debugContext;
    }
    if (hook && lpOutputString)
        hook(lpOutputString, context);
}

void AfxSetReportHook(AFX_REPORT_HOOK hook, void* context)
{
    std::lock_guard lock(g_hookMutex);
    g_reportHook = hook;
    g_reportContext = context;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    AFX_REPORT_HOOK hook;
    void* context;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_reportHook;
        context = g_reportContext;
    }
    if (hook)
        return hook(lpszText ? lpszText : "", nType, context);
    std::fprintf(stderr, "%s\n", lpszText ? lpszText : "");
    return IDOK;
}

// ---- Run-time classes ----------------------------------------------------------------------

CObject* CRuntimeClass::CreateObject()
{
    if (!m_pfnCreateObject)
        return nullptr;
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p; p = p->m_pfnGetBaseClass ? p->m_pfnGetBaseClass() : nullptr)
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};
CRuntimeClass* CObject::_GetBaseClass()
{
    return nullptr;
}
CObject::CObject() = default;
CObject::~CObject() = default;
CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}
BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

// ---- CString -------------------------------------------------------------------------------

int CString::Compare(LPCTSTR psz) const
{
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}
int CString::CompareNoCase(LPCTSTR psz) const
{
    return ::strcasecmp(m_str.c_str(), psz ? psz : "");
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength() - std::max(nFirst, 0));
}
CString CString::Mid(int nFirst, int nCount) const
{
    nFirst = std::clamp(nFirst, 0, GetLength());
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}
CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}
CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}
int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}
int CString::Find(LPCTSTR pszSub, int nStart) const
{
    if (!pszSub || nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}
int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex < GetLength() && nCount > 0)
        m_str.erase(static_cast<size_t>(nIndex), static_cast<size_t>(std::min(nCount, GetLength() - nIndex)));
    return GetLength();
}
int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    if (!pszOld || !*pszOld)
        return 0;
    std::string from(pszOld), to(pszNew ? pszNew : "");
    int count = 0;
    for (size_t pos = 0; (pos = m_str.find(from, pos)) != std::string::npos; pos += to.size(), ++count)
        m_str.replace(pos, from.size(), to);
    return count;
}
int CString::Remove(TCHAR ch)
{
    size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(before - m_str.size());
}
void CString::MakeUpper()
{
    for (char& c : m_str)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
}
void CString::MakeLower()
{
    for (char& c : m_str)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
}
void CString::TrimLeft()
{
    m_str.erase(0, m_str.find_first_not_of(" \t\r\n"));
}
void CString::TrimRight()
{
    size_t pos = m_str.find_last_not_of(" \t\r\n");
    m_str.erase(pos == std::string::npos ? 0 : pos + 1);
}
void CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}
void CString::FormatV(LPCTSTR pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    if (n < 0) {
        m_str.clear();
        return;
    }
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), pszFormat, args);
    out.resize(static_cast<size_t>(n));
    m_str = std::move(out);
}

// ---- Exceptions ----------------------------------------------------------------------------

namespace {
BOOL CopyMessage(const std::string& text, LPTSTR lpszError, UINT nMaxError)
{
    if (!lpszError || nMaxError == 0)
        return FALSE;
    size_t n = std::min<size_t>(text.size(), nMaxError - 1);
    std::memcpy(lpszError, text.data(), n);
    lpszError[n] = '\0';
    return TRUE;
}
} // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
CException::CException(BOOL bAutoDelete)
    : m_bAutoDelete(bAutoDelete)
{ }
CException::~CException() = default;
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError)
        *lpszError = '\0';
    return FALSE;
}
int CException::ReportError(UINT nType, UINT)
{
    char text[512];
    if (GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, nType);
    return AfxMessageBox("No error message is available.", nType);
}
void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

IMPLEMENT_DYNAMIC(CMemoryException, CException)
CMemoryException::CMemoryException() = default;
BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    return CopyMessage("Out of memory.", lpszError, nMaxError);
}

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
CNotSupportedException::CNotSupportedException() = default;
BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    return CopyMessage("Unsupported operation was attempted.", lpszError, nMaxError);
}

IMPLEMENT_DYNAMIC(CFileException, CException)
CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause)
    , m_lOsError(lOsError)
    , m_strFileName(lpszArchiveName)
{ }
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return accessDenied;
    case EBADF: return invalidFile;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    case ESPIPE:
    case EINVAL: return badSeek;
    default: return generic;
    }
}
BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    std::string name = m_strFileName.IsEmpty() ? std::string("an unnamed file") : "'" + m_strFileName.str() + "'";
    std::string text;
    switch (m_cause) {
    case fileNotFound: text = name + " was not found."; break;
    case badPath: text = name + " contains an invalid path."; break;
    case tooManyOpenFiles: text = name + " could not be opened because there are too many open files."; break;
    case accessDenied: text = "Access to " + name + " was denied."; break;
    case invalidFile: text = "An unsupported operation was attempted on " + name + "."; break;
    case diskFull: text = "There is not enough space on the disk for " + name + "."; break;
    case endOfFile: text = "An attempt was made to access " + name + " past its end."; break;
    case badSeek: text = "An error occurred while seeking in " + name + "."; break;
    case hardIO: text = "A hardware I/O error was reported while accessing " + name + "."; break;
    default: text = "An unexpected error occurred while accessing " + name + "."; break;
    }
    if (m_lOsError > 0)
        text += std::string(" (") + std::strerror(m_lOsError) + ")";
    return CopyMessage(text, lpszError, nMaxError);
}

IMPLEMENT_DYNAMIC(CArchiveException, CException)
CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause)
    , m_strFileName(lpszArchiveName)
{ }
BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    std::string name = m_strFileName.IsEmpty() ? std::string("an unnamed file") : "'" + m_strFileName.str() + "'";
    std::string text;
    switch (m_cause) {
    case readOnly: text = "Tried to write to an archive opened for loading."; break;
    case writeOnly: text = "Tried to read from an archive opened for storing."; break;
    case endOfFile: text = "Unexpected end of file while reading " + name + "."; break;
    default: text = "An unexpected error occurred while archiving " + name + "."; break;
    }
    return CopyMessage(text, lpszError, nMaxError);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}
void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}
void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

// ---- Files ---------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CFile, CObject)
CFile::CFile() = default;
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}
CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_fd >= 0)
        Close();
    m_strFileName = lpszFileName;
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (nOpenFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(nOpenFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    m_fd = ::open(lpszFileName ? lpszFileName : "", flags, 0666);
    if (m_fd < 0) {
        if (pError) {
            pError->m_lOsError = errno;
            pError->m_cause = CFileException::OsErrorToException(errno);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    char* out = static_cast<char*>(lpBuf);
    UINT total = 0;
    while (total < nCount) {
        ssize_t n = ::read(m_fd, out + total, nCount - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            AfxThrowFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
        }
        if (n == 0)
            break;
        total += static_cast<UINT>(n);
    }
    return total;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    const char* in = static_cast<const char*>(lpBuf);
    UINT total = 0;
    while (total < nCount) {
        ssize_t n = ::write(m_fd, in + total, nCount - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            AfxThrowFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
        }
        total += static_cast<UINT>(n);
    }
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(m_fd, lOff, whence);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<LONG>(pos);
}

DWORD CFile::GetLength() const
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        AfxThrowFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
    return static_cast<DWORD>(st.st_size);
}

DWORD CFile::GetPosition() const
{
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<DWORD>(pos);
}

void CFile::Flush()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        AfxThrowFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
}

void CFile::Close()
{
    if (m_fd >= 0) {
        int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            AfxThrowFileException(CFileException::OsErrorToException(errno), errno, m_strFileName);
    }
}

IMPLEMENT_DYNAMIC(CMemFile, CFile)
CMemFile::CMemFile() = default;
UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    size_t n = std::min<size_t>(nCount, m_data.size() - std::min(m_pos, m_data.size()));
    if (n)
        std::memcpy(lpBuf, m_data.data() + m_pos, n);
    m_pos += n;
    return static_cast<UINT>(n);
}
void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (m_pos + nCount > m_data.size())
        m_data.resize(m_pos + nCount);
    if (nCount)
        std::memcpy(m_data.data() + m_pos, lpBuf, nCount);
    m_pos += nCount;
}
LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    long long base = nFrom == current ? static_cast<long long>(m_pos)
        : nFrom == end                ? static_cast<long long>(m_data.size())
                                      : 0;
    long long pos = base + lOff;
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    m_pos = static_cast<size_t>(pos);
    return static_cast<LONG>(pos);
}
DWORD CMemFile::GetLength() const
{
    return static_cast<DWORD>(m_data.size());
}
DWORD CMemFile::GetPosition() const
{
    return static_cast<DWORD>(m_pos);
}
void CMemFile::Close()
{
    m_data.clear();
    m_pos = 0;
}

// ---- Archives ------------------------------------------------------------------------------

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*)
    : m_pFile(pFile)
    , m_nMode(nMode)
{ }
CArchive::~CArchive() = default;
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_pFile ? (LPCTSTR)m_pFile->GetFilePath() : nullptr);
    return m_pFile ? m_pFile->Read(lpBuf, nMax) : 0;
}
void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_pFile ? (LPCTSTR)m_pFile->GetFilePath() : nullptr);
    if (m_pFile)
        m_pFile->Write(lpBuf, nMax);
}
void CArchive::Flush() { }
void CArchive::Close()
{
    m_pFile = nullptr;
}
void CArchive::Abort()
{
    m_pFile = nullptr;
}
