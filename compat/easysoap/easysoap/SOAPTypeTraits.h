#pragma once

#include "SOAPParameter.h"

BEGIN_EASYSOAP_NAMESPACE

template <typename T>
class SOAPTypeTraits;

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<bool> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, bool val);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, bool& val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<int> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, int val);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, int& val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, long& val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<long> : public SOAPTypeTraits<int> { };

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<unsigned int> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, unsigned int val);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, unsigned int& val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, unsigned long& val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<unsigned long> : public SOAPTypeTraits<unsigned int> { };

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<float> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, float val);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, float& val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<double> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, double val);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, double& val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<const char*> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, const char* val);
};

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<char*> : public SOAPTypeTraits<const char*> { };

template <>
class EASYSOAP_EXPORT SOAPTypeTraits<SOAPString> {
public:
    static void GetType(SOAPQName& type);
    static SOAPParameter& Serialize(SOAPParameter& param, const SOAPString& val);
    static const SOAPParameter& Deserialize(const SOAPParameter& param, SOAPString& val);
};

END_EASYSOAP_NAMESPACE
