// A program that uses the installed router library the way the README shows: it includes
// the headers the README names and every other installed header, starts the router and
// catches the library's own exception.
#include <afxwin.h>
#include <easysoap/SOAP.h>
#include <quillon/SOAPRouter.h>
#include <quillon/SOAPWinMSGTransport.h>

#include "InstalledHeaders.h"

#if __has_include(<quillon/SOAPRouterThread.h>)
#error "the router thread's header is internal"
#endif
// The install check puts OutsideProbe.h into <prefix>/include, beside the library's folder.
#if __has_include(<OutsideProbe.h>)
#error "the include path holds all of <prefix>/include"
#endif

int main()
{
    CSOAPRouter router;
    if (router->GetRouterThreadID() == 0)
        return 1;
    // Nobody registered the method: the router throws, and the host catches it by type.
    EasySoap::SOAPMethod method("NobodyListens", namespaceURI_SOAPMethods);
    try {
        router->SendMessage(method);
    } catch (const CCorvaneException&) {
        return 0;
    }
    return 2;
}
