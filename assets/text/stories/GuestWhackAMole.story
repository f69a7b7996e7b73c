left Mayor = MC
right Burrows = GuestWhackAMole

[GuestWhackAMoleIntro]
Burrows: Left? No. Right? No. Oh dear, oh dear. You haven't seen any moles? | 왼쪽? 없고. 오른쪽? 없고. 큰일 났네. 두더지 못 보셨어요?
Mayor: There's one in the flower bed, waving. | 꽃밭에서 하나가 손을 흔드는데요.
Burrows: That's Gerald! I'm Dr Burrows. I was studying whether moles can open a latch. | 두식이예요! 전 두리번 박사고, 두더지가 빗장을 여는지 연구했죠.
Mayor: And can they? | 열던가요?
Burrows: It's a tremendous result! They're all over your town! | 대단한 성과예요! 지금 온 마을에 퍼졌거든요!
Burrows: Drag my magnifying glass over a mole and hold it there a moment. I'll do the rest. | 제 돋보기를 두더지 위로 끌어다 잠깐만 대 주세요. 잡는 건 제가 할게요.
Burrows: Get them all in sixty seconds and you can have my whole grant! Gerald, no! | 육십 초 안에 다 잡으면 연구비를 다 드릴게요! 두식아, 안 돼!
