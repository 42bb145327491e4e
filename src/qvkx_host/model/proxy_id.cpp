#include <qvkx_host/model/proxy_id.hpp>

#include <qvkx_host/model/hash.hpp>

std::size_t std::hash<rz::zero::ProxyId>::operator()(const rz::zero::ProxyId& id) const noexcept {
    const std::hash<std::u16string> hashText;
    return qvkx::host::combineHash(hashText(id.element.className), hashText(id.element.identifier));
}
