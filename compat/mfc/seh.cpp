// Processor faults become calls of the thread's structured-exception translator, which
// throws. The throw leaves the signal handler and unwinds into the faulting frame; that
// works where the faulting code was built with -fnon-call-exceptions.
#include "afx.h"

#include <csignal>
#include <cstring>
#include <mutex>
#include <ucontext.h>

namespace {

thread_local _se_translator_function t_translator = nullptr;

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous[32];
std::once_flag g_installed;

DWORD CodeFor(int sig, const siginfo_t* info)
{
    switch (sig) {
    case SIGSEGV: return EXCEPTION_ACCESS_VIOLATION;
    case SIGBUS: return info->si_code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_IN_PAGE_ERROR;
    case SIGILL: return info->si_code == ILL_PRVOPC ? EXCEPTION_PRIV_INSTRUCTION : EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE:
        switch (info->si_code) {
        case FPE_INTDIV: return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
        case FPE_FLTSUB: return EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
        default: return EXCEPTION_FLT_INVALID_OPERATION;
        }
    default: return 0;
    }
}

void Forward(int sig, siginfo_t* info, void* context)
{
    const struct sigaction& prev = g_previous[sig];
    if ((prev.sa_flags & SA_SIGINFO) && prev.sa_sigaction) {
        prev.sa_sigaction(sig, info, context);
    } else if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN && prev.sa_handler) {
        prev.sa_handler(sig);
    } else {
        // Back to the default action: returning re-runs the faulting instruction and ends the process.
        signal(sig, SIG_DFL);
    }
}

void OnFault(int sig, siginfo_t* info, void* context)
{
    _se_translator_function translator = t_translator;
    if (!translator) {
        Forward(sig, info, context);
        return;
    }
    EXCEPTION_RECORD record;
    std::memset(&record, 0, sizeof record);
    record.ExceptionCode = CodeFor(sig, info);
    auto* uc = static_cast<ucontext_t*>(context);
#if defined(__x86_64__)
    record.ExceptionAddress = reinterpret_cast<void*>(uc->uc_mcontext.gregs[REG_RIP]);
#else
    record.ExceptionAddress = info->si_addr;
#endif
    if (sig == SIGSEGV) {
        record.NumberParameters = 2;
#if defined(__x86_64__)
        // Page-fault error code: bit 1 set for a write.
        record.ExceptionInformation[0] = (uc->uc_mcontext.gregs[REG_ERR] & 2) ? 1 : 0;
#endif
        record.ExceptionInformation[1] = reinterpret_cast<ULONG_PTR>(info->si_addr);
    }
    EXCEPTION_POINTERS pointers{&record, context};
    // The translator throws; the handler was installed with SA_NODEFER so the signal is not
    // left blocked once the exception has left this frame.
    translator(record.ExceptionCode, &pointers);
    Forward(sig, info, context);
}

void InstallHandlers()
{
    for (int sig : kSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_sigaction = &OnFault;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &g_previous[sig]);
    }
}

} // namespace

_se_translator_function _set_se_translator(_se_translator_function pNew)
{
    if (pNew)
        std::call_once(g_installed, InstallHandlers);
    _se_translator_function old = t_translator;
    t_translator = pNew;
    return old;
}
