#pragma once

#include "es_config.h"

#include <string>

BEGIN_EASYSOAP_NAMESPACE

// Wraps expat with namespace processing; expanded names read "uri#local".
class EASYSOAP_EXPORT XMLParser {
public:
    XMLParser();
    virtual ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

protected:
    void InitParser(const char* encoding);
    void* GetParseBuffer(int size);
    bool ParseBuffer(int len, bool isFinal);
    const char* GetErrorMessage() const;
    // Stops the parse from inside a callback; the text becomes the parse error.
    void Abort(const std::string& message);
    const std::string& AbortMessage() const { return m_abort; }
    bool Aborted() const { return !m_abort.empty(); }
    void FreeParser();

    virtual void startElement(const char* name, const char** attrs) = 0;
    virtual void endElement(const char* name) = 0;
    virtual void characterData(const char* str, int len) = 0;
    virtual void startNamespace(const char* prefix, const char* uri) = 0;
    virtual void endNamespace(const char* prefix) = 0;

private:
    static void StartElementHandler(void* userData, const char* name, const char** attrs);
    static void EndElementHandler(void* userData, const char* name);
    static void CharacterDataHandler(void* userData, const char* str, int len);
    static void StartNamespaceHandler(void* userData, const char* prefix, const char* uri);
    static void EndNamespaceHandler(void* userData, const char* prefix);

    void* m_parser = nullptr;
    std::string m_abort;
};

END_EASYSOAP_NAMESPACE
