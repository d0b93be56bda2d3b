/*
 * WorkFolder makes its temporary folder current for its lifetime, throws if it cannot, and
 * restores the previous directory afterwards.
 */
#include "support/TestSession.h"

#include <QDir>

#include <stdexcept>

namespace vz::test {

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) {
  if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
    throw std::runtime_error("cannot make a temporary working folder");
}

WorkFolder::~WorkFolder() { QDir::setCurrent(previous_); }

}  // namespace vz::test
