// Namespace and export macros of the SOAP layer.
#pragma once

#define BEGIN_EASYSOAP_NAMESPACE namespace EasySoap {
#define END_EASYSOAP_NAMESPACE }
#define USING_EASYSOAP_NAMESPACE using namespace EasySoap;
#define EASYSOAP_NAMESPACE(x) EasySoap::x
// The same marking as QUILLON_API. The SOAP layer is also compiled on its own (the parser
// fuzzing build), so it defines it here instead of including the library's export header.
#define EASYSOAP_EXPORT __attribute__((visibility("default")))
