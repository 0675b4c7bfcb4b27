#pragma once
// The built-in content of the reader: the shared closing page "BookPageCommon/Pages/PageEnd"
// (a "DoneButton" that ends the book) and the three-page sample book "book501" (page textures in
// containers of flags 0 and 13, two narrated sentences with their recordings and word timings, a
// picture that grows when its page is read, and a bell). The pages are registered in page order.
#include <string>
#include <vector>

namespace VeskBook2::Books {

void RegisterEndPage();
void RegisterSampleBook();
// The registered paths of the sample book's pages, in order.
std::vector<std::string> SampleBookPages();

}  // namespace VeskBook2::Books
