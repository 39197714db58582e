// The four exports of the server module, as a host finds them by name.
#pragma once

#include "platform/com.h"

#define PELMORA_EXPORT extern "C" __attribute__((visibility("default")))

using DllGetClassObjectFn = HRESULT (*)(REFCLSID clsid, REFIID riid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

PELMORA_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object);
PELMORA_EXPORT HRESULT DllCanUnloadNow();
PELMORA_EXPORT HRESULT DllRegisterServer();
PELMORA_EXPORT HRESULT DllUnregisterServer();
