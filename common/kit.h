#pragma once
// Program-wide set-up of the window kit: fonts the windows name and the
// application's default font. Called once by main() and by every test.
void initKit();
