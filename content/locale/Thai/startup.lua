-- The loading screen, which adds the dots.
return {
  i_am_coming = "กำลังปลุกไดโนเสาร์ให้ตื่น",
}
