// Loads and initialises the library, as a host does once in its life, and prints how many seconds that took.

#include <qvkx_host/script/package.hpp>

#include <chrono>
#include <iostream>

#include <dlfcn.h>

int main() {
    const auto start = std::chrono::steady_clock::now();
    void* library = ::dlopen(QVKX_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void* initialize = library ? ::dlsym(library, "PKInitialize_kx_data_adapter") : nullptr;
    if (!initialize) {
        std::cerr << ::dlerror() << '\n';
        return 1;
    }
    reinterpret_cast<void (*)()>(initialize)();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    if (!brel::COSPackage::getPackage("kx.data.adapter"))
        return 1;
    std::cout << taken.count() << '\n';
}
