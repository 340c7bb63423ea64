// Namespace and export macros of the SOAP layer.
#pragma once

#define BEGIN_EASYSOAP_NAMESPACE namespace EasySoap {
#define END_EASYSOAP_NAMESPACE }
#define USING_EASYSOAP_NAMESPACE using namespace EasySoap;
#define EASYSOAP_NAMESPACE(x) EasySoap::x
#define EASYSOAP_EXPORT __attribute__((visibility("default")))
