// The whole client API of the SOAP layer.
#pragma once

#define EASYSOAP_STRING "EasySoap++"
#define EASYSOAP_HOMEPAGE "http://easysoap.sourceforge.net/"
#define EASYSOAP_VERSION_STRING "0.8.0"
#define EASYSOAP_VERSION 0x000800

#include "SOAPArray.h"
#include "SOAPException.h"
#include "SOAPHashMap.h"
#include "SOAPQName.h"
#include "SOAPString.h"

BEGIN_EASYSOAP_NAMESPACE
class XMLComposer;
END_EASYSOAP_NAMESPACE

#include "SOAPProxy.h"
