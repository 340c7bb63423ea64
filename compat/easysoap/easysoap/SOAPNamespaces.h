#pragma once

#include "SOAPQName.h"

BEGIN_EASYSOAP_NAMESPACE

class EASYSOAP_EXPORT SOAPEnv {
public:
    static const char* base;
    static const SOAPQName Envelope, Header, Body, Fault, encodingStyle, mustUnderstand, actor;
};

class EASYSOAP_EXPORT SOAPEnc {
public:
    static const char* base;
    static const SOAPQName root, Array, arrayType, offset, position, base64;
};

class EASYSOAP_EXPORT XMLSchema2001 {
public:
    static const char* xsi;
    static const char* xsd;
    static const SOAPQName type, nil;
    static const SOAPQName string, boolean, decimal, float_, double_, duration, dateTime, time, date, base64Binary,
        hexBinary, integer, nonPositiveInteger, long_, int_, short_, byte, nonNegativeInteger, unsignedLong,
        unsignedInt, unsignedShort, unsignedByte, positiveInteger;
};

class EASYSOAP_EXPORT XMLSchema1999 {
public:
    static const char* xsi;
    static const char* xsd;
    static const SOAPQName type, null;
};

END_EASYSOAP_NAMESPACE
