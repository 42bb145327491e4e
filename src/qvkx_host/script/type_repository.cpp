#include <qvkx_host/script/type_repository.hpp>

#include <qvkx_host/support/internal/process_wide.hpp>

#include <map>

namespace brel {
namespace {

using FromAndTo = std::pair<std::string, std::string>;
using Conversions = qvkx::host::ProcessWide<std::map<FromAndTo, COSTypeRepository::Conversion>>;

} // namespace

auto COSTypeRepository::getConversion(const std::string& from, const std::string& to) -> Conversion {
    const Conversions conversions;
    const auto found = conversions->find({from, to});
    return found == conversions->end() ? nullptr : found->second;
}

void COSTypeRepository::addConversion(const std::string& from, const std::string& to, Conversion conversion) {
    Conversions()->insert_or_assign({from, to}, std::move(conversion));
}

} // namespace brel
