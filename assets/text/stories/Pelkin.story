left Mayor = MC
right Pelkin = Pelkin

[PelkinLv1]
Pelkin: STEP RIGHT UP! IT'S MY DAY OFF! | 자, 어서 오세요! 오늘 저 쉬는 날입니다!
Mayor: Then you needn't announce it. | 그럼 안 외치셔도 돼요.
Pelkin: I'M NOT! THIS IS CHATTING! | 외친 거 아닙니다! 수다 떠는 겁니다!
Pelkin: I've called folk into these stores so often that I've talked myself into going in! | 하도 가게 자랑을 했더니 제가 넘어가고 말았지 뭡니까!
Mayor: Enjoy being a customer. What will you buy? | 오늘은 손님으로 즐기세요. 뭘 사실 거예요?
Pelkin: A SURPRISE PRESENT FOR THE MAYOR! KEEP IT UNDER YOUR HAT! | 촌장님 드릴 깜짝 선물이요! 비밀입니다, 여러분!
Mayor: I'll try to look astonished. | 최대한 놀란 척해 볼게요.

[PelkinLv4]
Pelkin: NEWS! LOCAL PELKIN BANNED FROM LIBRARY! | 호외요! 동네 펠킨, 도서관에서 쫓겨나다!
Mayor: What did you do? | 뭘 하셨길래요?
Pelkin: Asked for a book on whispering! Three shelves came down! | 속삭이는 법 책을 달랬더니 책장 세 개가 넘어갔습니다!
Pelkin: It's the pouch! A small word goes in, rolls about, and comes out HUGE! | 부리 주머니 탓이죠! 작은 말도 여기서 구르면 커져요!
? Why do you want to whisper? | 왜 속삭이고 싶은데요?
? We like you loud. | 우렁찬 게 매력인걸요.
Pelkin: There's a thing I have to tell somebody! And shouted, it sounds like a sale! | 누구한테 할 말이 있는데, 외치면 할인 광고 같거든요!
Mayor: Who is the somebody? | 그게 누군데요?
Pelkin: IT'S Y... YESTERDAY'S PRICES, FOLKS! WHILE STOCKS LAST! | 그건 촌... 촌스럽지 않은 신상품! 한정 판매합니다!

[PelkinLv7]
Pelkin: Mmf mmf mmf! | 읍읍읍!
Mayor: Is that a pillow in your beak? | 부리에 그거 베개예요?
Pelkin: PTOO! No good! Nor was the jelly! | 퉤! 이것도 실패네요! 젤리도 실패였고요!
Mayor: Were you always this loud? | 원래부터 목소리가 컸어요?
Pelkin: Not a bit! But when the town emptied, I stayed on at the gate and called! | 천만에요! 마을이 텅 빈 뒤에도 정문에서 계속 불렀거든요!
Pelkin: Nobody came, so I thought, they must be further off! So I called louder! | 아무도 안 오길래 더 멀리 있나 보다 하고 더 크게 불렀죠!
Mayor: For how long? | 얼마 동안이나요?
Pelkin: ELEVEN YEARS! RAIN OR SHINE! NO REFUNDS! | 십일 년이요! 비가 오나 눈이 오나! 연중무휴!
Mayor: I did hear something, that day on the road. It's why I turned up the hill. | 그날 길에서 무슨 소리를 들었어요. 그래서 언덕 쪽으로 왔고요.

[PelkinLv10]
Pelkin: CLOSING TIME! What a crowd! Look at all those lamps! | 오늘 영업 끝! 손님 참 많았죠! 저 등불 좀 보세요!
Mayor: You called every one of them here. | 전부 펠킨 씨가 불러 모은 거예요.
Pelkin: I'll call some more! There may be somebody further off! | 더 불러야죠! 더 멀리 누가 있을지도 모르니까요!
? Everybody's here, Pelkin. | 이제 다들 왔어요, 펠킨 씨.
? I'm not far off. I'm right here. | 전 멀리 있지 않아요. 바로 옆에 있잖아요.
Pelkin: Then there's nobody left to call, and you're right beside me. I needn't... raise my voice. | 그럼 부를 사람도 없네요. 촌장님은 바로 옆이고. 굳이... 소리칠 것도 없네요.
Pelkin: ...Mayor? | ...촌장님?
Mayor: I'm listening. | 듣고 있어요.
Pelkin: ...Thank you for coming. | 와 주셔서... 고마워요.
Mayor: Thank you for calling. | 불러 주셔서 고마워요.
Pelkin: DID YOU ALL HEAR THAT? I WHISPERED! | 다들 들으셨습니까! 제가 속삭였습니다!
