#pragma once
// The career's commits that wrote something, counted: a piece of work that
// read another count when it began has had part of its work written for
// good, and a failure now undoes only what came after.
namespace corvana {

unsigned long ConfermeCarriera();

}  // namespace corvana
